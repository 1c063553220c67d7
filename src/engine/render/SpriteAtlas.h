#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

namespace engine {

// Named sprites cut from one texture, read from a JSON file:
//     {"name": "ItemAtlas", "texture": "SpriteAtlas/ItemAtlas", "pixelsPerUnit": 100,
//      "sprites": [{"name": "key", "rect": [x, y, w, h], "pivot": [0.5, 0.5],
//                   "border": [left, bottom, right, top]}]}
// Rects and borders are in texture pixels with the origin at the bottom left; pivot and
// border may be left out. The atlas's own name (the file's name unless "name" says
// otherwise) is how the game finds it among the loaded atlases. The atlas owns its
// sprites. It does not pack pictures: tools/pack-atlas makes the texture and this file.
class SpriteAtlas : public Asset {
public:
    static constexpr const char* kCategory = "spriteatlas";

    const std::string& GetName() const { return m_Name; }
    // A loaded atlas by its own name, or nullptr.
    static SpriteAtlas* FindLoaded(std::string_view name);

    // nullptr when the atlas has no sprite of that name.
    Sprite* GetSprite(std::string_view name) const;
    int GetSpriteCount() const { return static_cast<int>(m_Sprites.size()); }
    void GetSprites(std::vector<Sprite*>& out) const;
    Texture* GetTexture() const { return m_Texture.Get(); }

    // Adds a sprite cut from the atlas texture; used by the loader and by code.
    Sprite& AddSprite(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit);

    SpriteAtlas(std::string name, Texture* texture);
    ~SpriteAtlas() override;
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Registers the "spriteatlas" category (.json).
    static void RegisterCategory();

private:
    std::string m_Name;
    Ref<Texture> m_Texture;
    std::vector<std::unique_ptr<Sprite>> m_Sprites;
};

}  // namespace engine
