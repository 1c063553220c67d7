#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/SpriteAtlas.h"
#include "framework/NBSingleton.h"

namespace engine {
class Sprite;
}

namespace Lumo {

// The sprite atlases the items subsystem looks its pictures up in (the bag icons of
// "SpriteAtlas/ItemAtlas", loaded at launch), keyed by each atlas's own name. A sprite
// asked for by name alone comes from the first atlas in name order that has one.
// It does not own the atlases: the resource cache does.
class LMAtlasManager : public Nimbo::NBSingleton<LMAtlasManager> {
public:
    // Loads the atlas resource and adds it under its own name (replacing an atlas of that
    // name); nothing when there is no such resource (the resource lookup says so).
    void LoadAtlas(std::string_view path);
    // Loads the atlas resource and removes the entry of its name.
    void RemoveAtlas(std::string_view path);
    // nullptr when no loaded atlas has a sprite of that name.
    engine::Sprite* GetSprite(std::string_view name) const;
    // Only the named atlas; nullptr when it is not loaded or has no such sprite.
    engine::Sprite* GetSprite(std::string_view name, std::string_view atlasName) const;

    bool HasAtlas(std::string_view atlasName) const { return m_Atlas.contains(atlasName); }

private:
    std::map<std::string, engine::Ref<engine::SpriteAtlas>, std::less<>> m_Atlas;
};

}  // namespace Lumo
