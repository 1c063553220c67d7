/*
 * Loads sprite atlases from JSON and keeps a global list of the living ones for lookup by name.
 * The loader first reads the texture, scale and name, then creates the atlas, gives it its
 * resource path and adds the entries one at a time. A missing document or texture fails the whole
 * load, whereas a bad entry is reported and skipped. Sprites carry their atlas's path, which is
 * how a sprite field is later written back to content.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/serial/FieldTraits.h"
#include "engine/serial/Json.h"

namespace engine {
namespace {

// Pointers here own nothing. The constructor adds an atlas and the destructor takes it out, so
// none outlives its object.
std::vector<SpriteAtlas*>& Loaded() {
    static std::vector<SpriteAtlas*> atlases;
    return atlases;
}

// The name a resource path gives an atlas: its last part ("SpriteAtlas/ItemAtlas": "ItemAtlas").
std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, Texture* texture) : m_Name(std::move(name)), m_Texture(texture) {
    Loaded().push_back(this);
}

SpriteAtlas::~SpriteAtlas() { std::erase(Loaded(), this); }

// Searches in order of construction, so of two atlases with the same name the earlier one is
// found.
SpriteAtlas* SpriteAtlas::FindLoaded(std::string_view name) {
    for (SpriteAtlas* atlas : Loaded()) {
        if (atlas->m_Name == name) return atlas;
    }
    return nullptr;
}

Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& sprite : m_Sprites) {
        if (sprite->GetName() == name) return sprite.get();
    }
    return nullptr;
}

// Appends to out without clearing it.
void SpriteAtlas::GetSprites(std::vector<Sprite*>& out) const {
    for (const auto& sprite : m_Sprites) out.push_back(sprite.get());
}

// Copies the atlas's resource path into the sprite now, so the path must be set before sprites are
// added. The returned reference survives later additions, because the vector holds pointers to the
// sprites. Names are not compared here; with a duplicate, GetSprite finds the earlier sprite.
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
                // The result is not checked: a value that cannot be read does not stop the atlas
                // from loading.
                FieldTraits<float>::Read(pixelsPerUnit, *it, ctx);
            }
            std::string name = NameOf(path);
            if (auto it = document->find("name"); it != document->end()) {
                ctx.SetField("name");
                FieldTraits<std::string>::Read(name, *it, ctx);
            }
            // Has to run before the atlas is constructed, since the constructor lists it and the
            // search would then find the atlas itself. A clash is only reported; loading goes on.
            if (const SpriteAtlas* other = FindLoaded(name)) {
                ctx.SetField("name");
                ctx.Error(Str("the atlas '", other->GetResourcePath(), "' already has the name '", name,
                              "'; this one is found only by its path"));
            }
            auto atlas = std::make_unique<SpriteAtlas>(std::move(name), texture);
            // Set before the loop below, because AddSprite copies this path into each sprite.
            atlas->SetResourcePath(path);
            // Gives the reference below something to bind to when "sprites" is left out, which is
            // allowed and makes an atlas without sprites.
            const Json empty = Json::array();
            const Json& sprites = document->contains("sprites") ? (*document)["sprites"] : empty;
            if (!sprites.is_array()) ctx.Error("\"sprites\" must be an array");
            // The type is tested again in the condition because a JSON object has a size too;
            // anything but an array leaves the atlas empty.
            for (std::size_t i = 0; sprites.is_array() && i < sprites.size(); ++i) {
                const Json& entry = sprites[i];
                ctx.SetField(Str("sprites[", i, "]"));
                if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("rect")) {
                    ctx.Error("a sprite entry has a \"name\" and a \"rect\" [x, y, width, height]");
                    continue;
                }
                const std::string spriteName = entry["name"].get<std::string>();
                if (atlas->GetSprite(spriteName)) {
                    ctx.Error(Str("a sprite named '", spriteName, "' comes earlier in the atlas; this one is left out"));
                    continue;
                }
                Rect rect;
                if (!FieldTraits<Rect>::Read(rect, entry["rect"], ctx)) continue;
                // Touching the edge is allowed: in a texture 64 wide, x 56 with width 8 ends at 64
                // and passes, while x 60 ends at 68 and is rejected. A rect without area is
                // rejected as well.
                if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
                    rect.xMax() > static_cast<float>(texture->GetWidth()) || rect.yMax() > static_cast<float>(texture->GetHeight())) {
                    ctx.Error(Str("the rect of '", spriteName, "' lies outside the texture"));
                    continue;
                }
                Vector2 pivot{0.5f, 0.5f};
                // A pivot that cannot be read does not drop the sprite.
                if (entry.contains("pivot")) FieldTraits<Vector2>::Read(pivot, entry["pivot"], ctx);
                Sprite& sprite = atlas->AddSprite(spriteName, rect, pivot, pixelsPerUnit);
                Vector4 border{0, 0, 0, 0};
                if (entry.contains("border") && FieldTraits<Vector4>::Read(border, entry["border"], ctx)) {
                    // Only reports the misfit; SetBorder does the cutting. Opposite borders are
                    // added together, as each could fit alone and still overlap the other.
                    if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 || border.x + border.z > rect.width ||
                        border.y + border.w > rect.height) {
                        ctx.Error(Str("the border of '", spriteName, "' does not fit inside its rect; it is cut to fit"));
                    }
                    sprite.SetBorder(border);
                }
            }
            return atlas;
        });
}

}  // namespace engine
