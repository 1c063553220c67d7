#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/serial/Json.h"

namespace engine {

class Runtime;

// The content root's "ProjectSettings.json": the package identifier, the product name,
// the build list of scenes (a scene "Name" is the file "Scenes/Name.json"), and sections
// other modules read (the sorting layers, for example).
struct ProjectSettings {
    std::string identifier = "com.example.escape";
    std::string productName = "Escape";
    std::vector<std::string> scenes;
    Json document = Json::object();
};

// Reads the project settings; a missing or broken file is a diagnostic and gives nothing.
std::optional<ProjectSettings> ReadProjectSettings(const std::filesystem::path& contentRoot);

// Registers the types of the core and of this module (Transform).
void RegisterSerialTypes();

// Makes the runtime read content: the template and data-asset categories, the build list,
// and the scene builder.
void InstallContent(Runtime& runtime, const ProjectSettings& settings);

}  // namespace engine
