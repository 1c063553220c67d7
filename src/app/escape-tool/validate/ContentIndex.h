#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/escape-tool/validate/Findings.h"
#include "engine/serial/Json.h"

namespace escape_tool {

// A state machine as a content file holds it, with the name of the object that carries it
// in its scene (a template's machine is named after the instance).
struct MachineInfo {
    std::string object;
    std::string file;
    std::string path;  // of the "fsm" node
    const engine::Json* fsm = nullptr;
    std::set<std::string> states;
};

// A scene of the build list or a template, with what the checks look up in it.
struct ContentFile {
    std::string file;  // relative to the content root, "Scenes/Hall.json"
    engine::Json document;
    bool scene = false;
    std::set<std::string> objects;      // names of every object, templates' trees included
    std::vector<MachineInfo> machines;  // machines of its own nodes and of its template instances
};

// Every JSON file the content checker reads, parsed once: the scenes of the build list,
// every template (Prefabs/ and UI/), and the configuration tables (Configs/). A file that
// does not parse is a finding and is left out.
class ContentIndex {
public:
    ContentIndex(std::filesystem::path root, std::vector<std::string> buildList, Findings& findings);

    const std::filesystem::path& Root() const { return m_Root; }
    const std::vector<std::string>& BuildList() const { return m_BuildList; }
    const std::vector<ContentFile>& Files() const { return m_Files; }
    // A configuration table by name ("LevelCfg"), or nullptr.
    const engine::Json* Table(const std::string& name) const;
    const std::map<std::string, engine::Json>& Tables() const { return m_Tables; }
    // The scene of a build-list name, or nullptr.
    const ContentFile* Scene(const std::string& name) const;
    const ContentFile* Template(const std::string& path) const;  // "Prefabs/LatchPin"
    bool FileExists(const std::string& relative) const;

    // Visits every value of a document depth first with its path ("objects[2].components[0].sprite")
    // and the key it sits under (an array's elements sit under the array's key; the root under none).
    using Visitor = std::function<void(const engine::Json& value, const std::string& path, const std::string& key)>;
    static void Walk(const engine::Json& value, const Visitor& visit, const std::string& path = {}, const std::string& key = {});

private:
    void Read(const std::string& relative, bool scene, Findings& findings);
    void IndexObjects(ContentFile& file, const engine::Json& node, const std::string& path, const std::string& instanceName, int depth);

    std::filesystem::path m_Root;
    std::vector<std::string> m_BuildList;
    std::vector<ContentFile> m_Files;
    std::map<std::string, engine::Json> m_Tables;
};

}  // namespace escape_tool
