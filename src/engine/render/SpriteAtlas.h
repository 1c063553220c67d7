#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

namespace engine {

// Named sprites cut from one texture, read from a JSON file:
//     {"texture": "Pictures/Items", "pixelsPerUnit": 100,
//      "sprites": [{"name": "key", "rect": [x, y, w, h], "pivot": [0.5, 0.5]}]}
// Rects are in texture pixels with the origin at the bottom left. The atlas owns its
// sprites. It does not pack pictures: the texture is drawn beforehand.
class SpriteAtlas : public Asset {
public:
    static constexpr const char* kCategory = "spriteatlas";

    // nullptr when the atlas has no sprite of that name.
    Sprite* GetSprite(std::string_view name) const;
    int GetSpriteCount() const { return static_cast<int>(m_Sprites.size()); }
    void GetSprites(std::vector<Sprite*>& out) const;
    Texture* GetTexture() const { return m_Texture.Get(); }

    // Adds a sprite cut from the atlas texture; used by the loader and by code.
    Sprite& AddSprite(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit);

    explicit SpriteAtlas(Texture* texture) : m_Texture(texture) {}

    // Registers the "spriteatlas" category (.json).
    static void RegisterCategory();

private:
    Ref<Texture> m_Texture;
    std::vector<std::unique_ptr<Sprite>> m_Sprites;
};

}  // namespace engine
