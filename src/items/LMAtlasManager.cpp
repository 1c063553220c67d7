/*
 * Keeps loaded sprite atlases in a name-ordered map and answers sprite lookups from it. A path
 * only serves to load the resource; the key is the atlas's own name, which LoadAtlas and
 * RemoveAtlas both read from the loaded atlas.
 */
#include "items/LMAtlasManager.h"

#include "engine/core/Resources.h"

namespace Lumo {

void LMAtlasManager::LoadAtlas(std::string_view path) {
    engine::SpriteAtlas* atlas = engine::Resources::Load<engine::SpriteAtlas>(path);
    if (!atlas) return;
    m_Atlas.insert_or_assign(atlas->GetName(), engine::Ref<engine::SpriteAtlas>(atlas));
}

void LMAtlasManager::RemoveAtlas(std::string_view path) {
    // The path does not give the key, so the atlas is loaded to read its name; if that fails, the
    // map stays as it was.
    const engine::SpriteAtlas* atlas = engine::Resources::Load<engine::SpriteAtlas>(path);
    if (!atlas) return;
    if (auto it = m_Atlas.find(atlas->GetName()); it != m_Atlas.end()) m_Atlas.erase(it);
}

engine::Sprite* LMAtlasManager::GetSprite(std::string_view name) const {
    for (const auto& [atlasName, atlas] : m_Atlas) {
        // An entry whose reference is empty is skipped, and the search goes on with the next
        // atlas.
        if (const engine::SpriteAtlas* loaded = atlas.Get()) {
            if (engine::Sprite* sprite = loaded->GetSprite(name)) return sprite;
        }
    }
    return nullptr;
}

engine::Sprite* LMAtlasManager::GetSprite(std::string_view name, std::string_view atlasName) const {
    auto it = m_Atlas.find(atlasName);
    const engine::SpriteAtlas* atlas = it == m_Atlas.end() ? nullptr : it->second.Get();
    return atlas ? atlas->GetSprite(name) : nullptr;
}

}  // namespace Lumo
