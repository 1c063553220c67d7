#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/Json.h"

namespace engine {

// The sorting layers of the project, back to front, as the project settings declare
// them ("sortingLayers"). "Default" always exists; when the settings do not name it, it
// is the backmost layer. A layer's value is its position: renderers on a layer with a
// larger value draw on top.
class SortingLayer {
public:
    // Replaces the layers with those of a project settings document; bad entries are
    // diagnostics naming the file.
    static void Configure(const Json& projectSettings, std::string_view source = "ProjectSettings.json");
    static void Reset();

    static const std::vector<std::string>& GetLayers();
    // -1 for an unknown name.
    static int GetLayerValueFromName(std::string_view name);
    static bool Exists(std::string_view name) { return GetLayerValueFromName(name) >= 0; }
    static std::string_view GetDefaultName() { return "Default"; }
    // The value of the layer `name`; an unknown name is a warning naming `owner` (the
    // object that asked) and gives "Default", written back into `name`.
    static int Resolve(std::string& name, std::string_view owner);
};

}  // namespace engine
