#include "engine/render/SpriteAtlas.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/serial/FieldTraits.h"
#include "engine/serial/Json.h"

namespace engine {

Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& sprite : m_Sprites) {
        if (sprite->GetName() == name) return sprite.get();
    }
    return nullptr;
}

void SpriteAtlas::GetSprites(std::vector<Sprite*>& out) const {
    for (const auto& sprite : m_Sprites) out.push_back(sprite.get());
}

Sprite& SpriteAtlas::AddSprite(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_unique<Sprite>(m_Texture.Get(), rect, pivot, pixelsPerUnit);
    sprite->SetName(std::move(name));
    sprite->SetAtlasPath(GetResourcePath());
    m_Sprites.push_back(std::move(sprite));
    return *m_Sprites.back();
}

void SpriteAtlas::RegisterCategory() {
    Resources::RegisterCategory(
        kCategory, {".json"}, [](const std::filesystem::path& file, const std::string& path) -> std::unique_ptr<Asset> {
            auto document = LoadJsonFile(file);
            if (!document) return nullptr;
            ReadContext ctx(Str(path, ".json"));
            if (!document->is_object() || !document->contains("texture") || !(*document)["texture"].is_string()) {
                ctx.Error("a sprite atlas is an object with a \"texture\" path and a \"sprites\" array");
                return nullptr;
            }
            Texture* texture = Resources::Load<Texture>((*document)["texture"].get<std::string>());
            if (!texture) {
                ctx.Error(Str("the atlas texture '", (*document)["texture"].get<std::string>(), "' could not be loaded"));
                return nullptr;
            }
            float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
            if (auto it = document->find("pixelsPerUnit"); it != document->end()) {
                ctx.SetField("pixelsPerUnit");
                FieldTraits<float>::Read(pixelsPerUnit, *it, ctx);
            }
            auto atlas = std::make_unique<SpriteAtlas>(texture);
            atlas->SetResourcePath(path);
            const Json empty = Json::array();
            const Json& sprites = document->contains("sprites") ? (*document)["sprites"] : empty;
            if (!sprites.is_array()) ctx.Error("\"sprites\" must be an array");
            for (std::size_t i = 0; sprites.is_array() && i < sprites.size(); ++i) {
                const Json& entry = sprites[i];
                ctx.SetField(Str("sprites[", i, "]"));
                if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("rect")) {
                    ctx.Error("a sprite entry has a \"name\" and a \"rect\" [x, y, width, height]");
                    continue;
                }
                Rect rect;
                if (!FieldTraits<Rect>::Read(rect, entry["rect"], ctx)) continue;
                if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
                    rect.xMax() > static_cast<float>(texture->GetWidth()) || rect.yMax() > static_cast<float>(texture->GetHeight())) {
                    ctx.Error(Str("the rect of '", entry["name"].get<std::string>(), "' lies outside the texture"));
                    continue;
                }
                Vector2 pivot{0.5f, 0.5f};
                if (entry.contains("pivot")) FieldTraits<Vector2>::Read(pivot, entry["pivot"], ctx);
                atlas->AddSprite(entry["name"].get<std::string>(), rect, pivot, pixelsPerUnit);
            }
            return atlas;
        });
}

}  // namespace engine
