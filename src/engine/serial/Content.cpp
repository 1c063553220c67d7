/*
 * Turns the content folder's JSON into project settings, scenes, templates and data assets.
 * ReadProjectSettings comes first, since InstallContent takes its result and hands over the build
 * list, the scene builder and the two loaders. Data asset types are looked up in the TypeRegistry,
 * so they must be registered before such a file is loaded. A file whose outermost JSON value has
 * the wrong shape is logged and gives null, false or an empty optional.
 */
#include "engine/serial/Content.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageCall.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/serial/MessageReceivers.h"
#include "engine/serial/ObjectBuilder.h"
#include "engine/serial/Template.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Scenes are "Scenes/<name>.json": {"objects": [object nodes]}.
class JsonSceneBuilder final : public ISceneBuilder {
public:
    bool BuildScene(std::string_view name, Scene& scene) override {
        const std::string path = Str("Scenes/", name);
        auto file = Resources::Resolve(path, {".json"});
        if (!file) return false;
        auto document = LoadJsonFile(*file);
        if (!document) return false;
        const std::string source = Str(path, ".json");
        if (!document->is_object() || !document->contains("objects") || !(*document)["objects"].is_array()) {
            Log::Error(Str(source, ": a scene file is an object with an \"objects\" array"));
            return false;
        }
        // One context serves the whole file, so a reference queued while one object is built can
        // point at another that comes later in the array. References are resolved after the loop,
        // once the objects have been built.
        ReadContext context(source);
        ObjectBuilder builder(context);
        for (const Json& node : (*document)["objects"]) builder.Build(node, scene, nullptr);
        context.ResolveReferences();
        return true;
    }
};

std::unique_ptr<Asset> LoadTemplate(const fs::path& file, const std::string& path) {
    auto document = LoadJsonFile(file);
    if (!document) return nullptr;
    if (!document->is_object()) {
        Log::Error(Str(path, ".json: a template file holds one object node"));
        return nullptr;
    }
    // The template keeps the parsed JSON and objects are built from it at each Instantiate.
    // Nothing below the top level is checked here.
    return std::make_unique<Template>(std::move(*document));
}

std::unique_ptr<Asset> LoadDataAsset(const fs::path& file, const std::string& path) {
    auto document = LoadJsonFile(file);
    if (!document) return nullptr;
    const std::string source = Str(path, ".json");
    if (!document->is_object() || !document->contains("type") || !(*document)["type"].is_string()) {
        Log::Error(Str(source, ": a data asset is an object with a \"type\" name"));
        return nullptr;
    }
    const std::string typeName = (*document)["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    // Being registered is not enough: a component's name in a data asset file is refused by its
    // kind.
    if (!type || type->kind != TypeKind::DataAsset || !type->create) {
        Log::Error(Str(source, ": unknown data asset type '", typeName, "'"));
        return nullptr;
    }
    std::unique_ptr<Reflected> created = type->create();
    auto* asset = dynamic_cast<Asset*>(created.get());
    if (!asset) {
        Log::Error(Str(source, ": '", typeName, "' is not an asset type"));
        return nullptr;
    }
    ReadContext context(source);
    context.SetComponent(typeName);
    ObjectBuilder(context).ReadFields(*asset, *type, *document, {"type"});
    // `created` owns the object while its fields are read, so leaving early frees it. release()
    // gives that ownership up because `asset` points to the same object, and two owners would
    // delete it twice.
    created.release();
    return std::unique_ptr<Asset>(asset);
}

}  // namespace

// Makes one pass with a flag for "the next character begins a label". "com.example" counts two
// labels and ends inside the second, so it passes. "com..example" fails at the second dot, "com."
// ends with the flag still set, and "escape" has only one label. An empty string leaves the flag
// set and fails too.
bool IsPackageIdentifier(std::string_view identifier) {
    if (identifier.size() > 255) return false;
    int labels = 0;
    bool atLabelStart = true;
    for (const char ch : identifier) {
        const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
        if (ch == '.') {
            if (atLabelStart) return false;
            atLabelStart = true;
        } else if (atLabelStart) {
            if (!letter) return false;
            atLabelStart = false;
            ++labels;
        } else if (!letter && !(ch >= '0' && ch <= '9') && ch != '_' && ch != '-') {
            return false;
        }
    }
    return !atLabelStart && labels >= 2;
}

std::optional<ProjectSettings> ReadProjectSettings(const fs::path& contentRoot) {
    const fs::path file = contentRoot / "ProjectSettings.json";
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Log::Error(Str("content: no ProjectSettings.json in ", contentRoot.string()));
        return std::nullopt;
    }
    auto document = LoadJsonFile(file);
    if (!document) return std::nullopt;
    if (!document->is_object()) {
        Log::Error(Str(file.string(), ": the project settings are a JSON object"));
        return std::nullopt;
    }
    ProjectSettings settings;
    settings.document = *document;
    // A missing key counts as success and leaves `out` at its default; only a value of the wrong
    // type gives false.
    auto text = [&](const char* key, std::string& out) {
        auto it = document->find(key);
        if (it == document->end()) return true;
        if (!it->is_string()) {
            Log::Error(Str(file.string(), ": \"", key, "\" must be a string, found ", JsonTypeName(*it)));
            return false;
        }
        out = it->get<std::string>();
        return true;
    };
    // The identifier becomes the data folder's name and the save key: a bad one stops here
    // rather than fall back to another key.
    if (!text("identifier", settings.identifier)) return std::nullopt;
    if (!IsPackageIdentifier(settings.identifier)) {
        Log::Error(Str(file.string(), ": \"identifier\" '", settings.identifier,
                       "' is not a plain reverse-domain name such as com.example.escape; the game does not start"));
        return std::nullopt;
    }
    // The result is not looked at: a product name of the wrong type is logged and the default
    // stays.
    text("productName", settings.productName);
    // Problems with the build list are logged without stopping, and the settings come back with
    // the scene names that could be read, possibly none.
    if (auto it = document->find("scenes"); it == document->end()) {
        Log::Error(Str(file.string(), ": \"scenes\", the build list, is missing"));
    } else if (!it->is_array()) {
        Log::Error(Str(file.string(), ": \"scenes\", the build list, must be an array of scene names, found ", JsonTypeName(*it)));
    } else {
        for (const Json& scene : *it) {
            if (scene.is_string()) settings.scenes.push_back(scene.get<std::string>());
            else Log::Error(Str(file.string(), ": \"scenes\" holds scene names"));
        }
    }
    return settings;
}

// The property names are the keys used in content. Instantiate replaces these three Transform keys
// by name in the JSON of a copy, so a rename here has to be made there too.
void RegisterSerialTypes() {
    SetMessageRouter(DeliverDeclaredMessage);
    TypeRegistry::Get()
        .Component<Transform>("Transform")
        .Property("localPosition", &Transform::GetLocalPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::GetLocalRotation, &Transform::SetLocalRotation)
        .Property("localScale", &Transform::GetLocalScale, &Transform::SetLocalScale);
}

void InstallContent(Runtime&, const ProjectSettings& settings) {
    // SetBuilder is given a pointer, so the builder is static and outlives this call.
    static JsonSceneBuilder builder;
    Resources::RegisterCategory(Template::kCategory, {".json"}, LoadTemplate);
    Resources::RegisterCategory(DataAsset::kCategory, {".json", ".asset"}, LoadDataAsset);
    SceneManager::SetBuildList(settings.scenes);
    SceneManager::SetBuilder(&builder);
}

}  // namespace engine
