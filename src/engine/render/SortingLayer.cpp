/*
 * Holds the project's layer names in one global list, where a name's index is its sorting value.
 * Configure builds a fresh list and swaps it in whole, and lookups are linear searches by exact
 * name. Renderers keep the number they resolved, so the list should be set before they ask.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

}  // namespace

void SortingLayer::Reset() { Layers() = {"Default"}; }

void SortingLayer::Configure(const Json& projectSettings, std::string_view source) {
    std::vector<std::string> layers;
    if (projectSettings.is_object() && projectSettings.contains("sortingLayers")) {
        const Json& list = projectSettings["sortingLayers"];
        if (!list.is_array()) {
            Log::Error(Str(source, ": \"sortingLayers\" must be an array of layer names"));
        } else {
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (!list[i].is_string()) {
                    Log::Error(Str(source, ": sortingLayers[", i, "] must be a layer name"));
                    continue;
                }
                std::string name = list[i].get<std::string>();
                if (std::find(layers.begin(), layers.end(), name) != layers.end()) {
                    Log::Error(Str(source, ": sortingLayers[", i, "]: the layer '", name, "' is declared twice"));
                    continue;
                }
                layers.push_back(std::move(name));
            }
        }
    }
    // With ["Back", "Front"] the result is Default 0, Back 1, Front 2. With ["Back", "Default"]
    // the order stays as declared and Default is 1.
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end()) layers.insert(layers.begin(), "Default");
    Layers() = std::move(layers);
}

const std::vector<std::string>& SortingLayer::GetLayers() { return Layers(); }

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == name) return static_cast<int>(i);
    }
    return -1;
}

// Changes the caller's string on failure, so that the stored name and the returned value agree.
int SortingLayer::Resolve(std::string& name, std::string_view owner) {
    const int value = GetLayerValueFromName(name);
    if (value >= 0) return value;
    Log::Warning(Str(owner, ": unknown sorting layer '", name, "'; drawing on Default"));
    name = std::string(GetDefaultName());
    // Reset and Configure both leave "Default" in the list; the max keeps -1 from ever reaching a
    // renderer.
    return std::max(0, GetLayerValueFromName(name));
}

}  // namespace engine
