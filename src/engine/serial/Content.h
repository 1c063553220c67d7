#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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

// Reads the project settings; a missing or broken file, or a package identifier that is
// not one (IsPackageIdentifier), is a diagnostic and gives nothing. Without an
// "identifier" the default above is used.
std::optional<ProjectSettings> ReadProjectSettings(const std::filesystem::path& contentRoot);

// Whether `identifier` is a plain reverse-domain name such as "com.example.escape": two or
// more labels of ASCII letters, digits, '_' and '-', each beginning with a letter, joined
// by single dots, 255 characters at most. Only such a name becomes a folder name and the
// save key.
bool IsPackageIdentifier(std::string_view identifier);

// Registers the types of the core and of this module (Transform).
void RegisterSerialTypes();

// Makes the runtime read content: the template and data-asset categories, the build list,
// and the scene builder.
void InstallContent(Runtime& runtime, const ProjectSettings& settings);

}  // namespace engine
