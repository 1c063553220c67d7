#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace engine {

// A UI picture: a sprite stretched over its rect and tinted by its colour. The override
// sprite, when set, is shown instead of the sprite (toggles use it). Without a sprite
// it draws a plain coloured rect.
class Image : public Graphic {
public:
    Sprite* GetSprite() const { return m_Sprite.Get(); }
    void SetSprite(Sprite* sprite) { m_Sprite = sprite; }
    Ref<Sprite> GetSpriteRef() const { return m_Sprite; }
    void SetSpriteRef(Ref<Sprite> sprite) { m_Sprite = sprite; }
    Sprite* GetOverrideSprite() const { return m_OverrideSprite.Get(); }
    void SetOverrideSprite(Sprite* sprite) { m_OverrideSprite = sprite; }
    // The sprite drawn: the override when set, else the sprite.
    Sprite* GetActiveSprite() const;
    bool GetPreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }

    // Sizes the rect to the active sprite's pixel size at the canvas's reference pixels
    // per unit.
    void SetNativeSize();

protected:
    void FillDrawItem(DrawItem& item) const override;
    DrawKind GetDrawKind() const override { return DrawKind::Image; }
    Rect GetDrawingRect() const override;

private:
    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_OverrideSprite;
    bool m_PreserveAspect = false;
};

}  // namespace engine
