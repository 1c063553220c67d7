#pragma once
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

// A region of a texture drawn as a quad: its rect in texture pixels (origin at the
// bottom left), a pivot (0..1 across the rect; 0.5, 0.5 is the centre), the pixels per
// world unit (100) and a border (pixels kept unstretched at each edge when the sprite is
// drawn sliced). Loaded by the path of a picture, it covers the whole picture with a
// centred pivot and no border; atlases make sprites for their regions.
class Sprite : public Asset {
public:
    static constexpr const char* kCategory = "sprite";
    static constexpr float kDefaultPixelsPerUnit = 100;

    Sprite(Texture* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kDefaultPixelsPerUnit);

    Texture* GetTexture() const { return m_Texture.Get(); }
    const Rect& GetRect() const { return m_Rect; }
    Vector2 GetPivot() const { return m_Pivot; }
    float GetPixelsPerUnit() const { return m_PixelsPerUnit; }
    // Left, bottom, right, top, in pixels.
    Vector4 GetBorder() const { return m_Border; }
    // Clamped so that the borders stay inside the rect.
    void SetBorder(Vector4 border);
    bool HasBorder() const { return m_Border != Vector4(0, 0, 0, 0); }
    // Local bounds in world units around the pivot: centre and size.
    Vector2 GetBoundsCenter() const;
    Vector2 GetBoundsSize() const { return {m_Rect.width / m_PixelsPerUnit, m_Rect.height / m_PixelsPerUnit}; }
    // The resource path of the atlas this sprite was cut from; empty for a whole picture.
    const std::string& GetAtlasPath() const { return m_AtlasPath; }
    void SetAtlasPath(std::string path) { m_AtlasPath = std::move(path); }

    // Registers the "sprite" category: a PNG picture as one sprite.
    static void RegisterCategory();

private:
    Ref<Texture> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot;
    float m_PixelsPerUnit;
    Vector4 m_Border{0, 0, 0, 0};
    std::string m_AtlasPath;
};

}  // namespace engine
