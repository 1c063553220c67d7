#pragma once
#include "engine/core/LayoutVersion.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/ILayoutElement.h"

namespace engine {

// How an image fills its rect: the whole sprite stretched, or sliced in nine so that
// the sprite's borders keep their size and only the middle stretches (panels, frames).
enum class ImageType { Simple, Sliced };

// A UI picture: a sprite stretched over its rect and tinted by its colour. The override
// sprite, when set, is shown instead of the sprite (toggles use it). Without a sprite
// it draws a plain coloured rect. A sliced image of a sprite without a border draws as a
// simple one; a rect smaller than the borders shrinks them alike. It asks layouts for the
// sprite's own size.
class Image : public Graphic, public ILayoutElement {
public:
    Sprite* GetSprite() const { return m_Sprite.Get(); }
    void SetSprite(Sprite* sprite) { LayoutVersion::Set(m_Sprite, sprite); }
    Ref<Sprite> GetSpriteRef() const { return m_Sprite; }
    void SetSpriteRef(Ref<Sprite> sprite) { LayoutVersion::Set(m_Sprite, sprite); }
    Sprite* GetOverrideSprite() const { return m_OverrideSprite.Get(); }
    void SetOverrideSprite(Sprite* sprite) { LayoutVersion::Set(m_OverrideSprite, sprite); }
    // The sprite drawn: the override when set, else the sprite.
    Sprite* GetActiveSprite() const;
    bool GetPreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }
    ImageType GetImageType() const { return m_Type; }
    void SetImageType(ImageType type) { m_Type = type; }
    // Whether a sliced image draws its middle (false: only the frame).
    bool GetFillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool fill) { m_FillCenter = fill; }

    // Sizes the rect to the active sprite's pixel size at the canvas's reference pixels
    // per unit.
    void SetNativeSize();
    // The active sprite's size in canvas units; zero without a sprite.
    Vector2 GetNativeSize() const;

    float GetMinSize(int) override { return 0; }
    float GetPreferredSize(int axis) override { return GetNativeSize()[axis]; }
    float GetFlexibleSize(int) override { return -1; }

protected:
    void FillDrawItem(DrawItem& item) override;
    DrawKind GetDrawKind() const override { return DrawKind::Image; }
    Rect GetDrawingRect() const override;
    void PopulateMesh(std::vector<UIVertex>& vertices) const override;

private:
    // Canvas units per sprite pixel.
    float UnitsPerPixel(const Sprite& sprite) const;
    void PopulateSliced(std::vector<UIVertex>& vertices, const Sprite& sprite) const;

    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_OverrideSprite;
    ImageType m_Type = ImageType::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
};

}  // namespace engine
