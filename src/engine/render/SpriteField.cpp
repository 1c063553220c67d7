/*
 * Converts sprite references between JSON and Ref<Sprite>. A string loads a whole picture, and an
 * object loads an atlas and then looks up a sprite in it by name. Write picks the same two forms
 * by whether the sprite has an atlas path.
 */
#include "engine/render/SpriteField.h"

namespace engine {
// On failure it reports an error and returns false without touching out, so the field keeps its
// earlier sprite. Null is a valid value that clears the field.
bool FieldTraits<Ref<Sprite>>::Read(Ref<Sprite>& out, const Json& j, ReadContext& ctx) {
    if (j.is_null()) {
        out.Reset();
        return true;
    }
    if (j.is_string()) {
        Sprite* sprite = Resources::Load<Sprite>(j.get<std::string>());
        if (!sprite) {
            ctx.Error(Str("the sprite '", j.get<std::string>(), "' could not be loaded"));
            return false;
        }
        out = sprite;
        return true;
    }
    if (j.is_object() && j.contains("atlas") && j["atlas"].is_string() && j.contains("sprite") && j["sprite"].is_string()) {
        const std::string atlasPath = j["atlas"].get<std::string>();
        const std::string name = j["sprite"].get<std::string>();
        SpriteAtlas* atlas = Resources::Load<SpriteAtlas>(atlasPath);
        if (!atlas) {
            ctx.Error(Str("the sprite atlas '", atlasPath, "' could not be loaded"));
            return false;
        }
        Sprite* sprite = atlas->GetSprite(name);
        if (!sprite) {
            ctx.Error(Str("the sprite atlas '", atlasPath, "' has no sprite '", name, "'"));
            return false;
        }
        out = sprite;
        return true;
    }
    ctx.Error(Str("expected a sprite: a picture path or {\"atlas\": path, \"sprite\": name}, found ", JsonTypeName(j)));
    return false;
}

// An atlas sprite needs both path and name, as the path alone would not tell which sprite of the
// atlas is meant.
Json FieldTraits<Ref<Sprite>>::Write(const Ref<Sprite>& ref, const WriteContext&) {
    const Sprite* sprite = ref.Get();
    if (!sprite) return nullptr;
    if (!sprite->GetAtlasPath().empty()) return Json{{"atlas", sprite->GetAtlasPath()}, {"sprite", sprite->GetName()}};
    return sprite->GetResourcePath();
}

}  // namespace engine
