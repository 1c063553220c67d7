/*
 * Loads the JSON of a content root and notes for each template and scene which objects and state
 * machines it holds. The constructor reads all files first and then runs IndexObjects, which looks
 * up templates through Template and follows them by recursion. MachineInfo::fsm points into the
 * documents held in m_Files, and indexing keeps references to that vector's elements, so no file
 * may be added once indexing has begun. A copy of the index would still point into the documents
 * of the original.
 */
#include "app/escape-tool/validate/ContentIndex.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace escape_tool {
namespace fs = std::filesystem;
using engine::Json;
namespace {

// Templates within templates are followed this deep; content nests a few levels, and a
// template that includes itself stops here instead of looping.
constexpr int kMaxTemplateDepth = 8;

// Works on the path text alone without asking the disk, and gives forward slashes, which the
// lookups by "Scenes/..." and "Prefabs/..." rely on.
std::string Relative(const fs::path& file, const fs::path& root) { return file.lexically_relative(root).generic_string(); }

std::vector<std::string> JsonFilesUnder(const fs::path& root, const char* folder) {
    std::vector<std::string> files;
    std::error_code ec;
    // A missing folder sets the error code and the loop does not run, so it yields an empty list
    // and no finding.
    for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(Relative(it->path(), root));
    }
    // Directory order is unspecified; sorting keeps the order of files and findings the same from
    // run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Gives nullptr both for a missing key and for a node that is no object, so callers need a single
// test.
const Json* Member(const Json& node, const char* key) {
    if (!node.is_object()) return nullptr;
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

}  // namespace

// The parameters are moved from in the initializer list, so the body must use m_Root and
// m_BuildList.
ContentIndex::ContentIndex(fs::path root, std::vector<std::string> buildList, Findings& findings)
    : m_Root(std::move(root)), m_BuildList(std::move(buildList)) {
    for (const std::string& file : JsonFilesUnder(m_Root, "Prefabs")) Read(file, false, findings);
    for (const std::string& file : JsonFilesUnder(m_Root, "UI")) Read(file, false, findings);
    for (const std::string& name : m_BuildList) {
        const std::string file = "Scenes/" + name + ".json";
        if (FileExists(file)) Read(file, true, findings);
        else findings.Add("ProjectSettings.json", "scenes", "the build list names '" + name + "', and there is no " + file);
    }
    for (const std::string& file : JsonFilesUnder(m_Root, "Configs")) {
        auto document = engine::LoadJsonFile(m_Root / file);
        // Cuts "Configs/" (8 characters) and ".json" (5): "Configs/LevelCfg.json" has 21, so 8
        // remain and the key is "LevelCfg". A table in a subfolder keeps the folder in its key, as
        // "Sub/LevelCfg".
        if (!document) findings.Add(file, "", "does not parse as JSON");
        else m_Tables[file.substr(8, file.size() - 8 - 5)] = std::move(*document);
    }
    // Objects and machines of template instances come from the templates, so scenes are
    // indexed once every template has been read.
    for (ContentFile& file : m_Files) IndexObjects(file, file.document, "", "", 0);
}

void ContentIndex::Read(const std::string& relative, bool scene, Findings& findings) {
    auto document = engine::LoadJsonFile(m_Root / relative);
    if (!document) {
        findings.Add(relative, "", "does not parse as JSON");
        return;
    }
    ContentFile file;
    file.file = relative;
    file.document = std::move(*document);
    file.scene = scene;
    m_Files.push_back(std::move(file));
}

// Adds the names and machines of the tree under node to file. A non-empty instanceName replaces
// the node's own name; it is given only for the root of a template, and children get an empty one
// and keep their names. The depth counts templates entered, not levels of children.
void ContentIndex::IndexObjects(ContentFile& file, const Json& node, const std::string& path, const std::string& instanceName,
                                int depth) {
    if (const Json* objects = Member(node, "objects"); objects && objects->is_array()) {
        // A document with an "objects" array is only a container: it has no name or components of
        // its own here, and each element starts a tree.
        for (std::size_t i = 0; i < objects->size(); ++i)
            IndexObjects(file, (*objects)[i], path + "objects[" + std::to_string(i) + "]", "", depth);
        return;
    }
    if (!node.is_object()) return;
    std::string name = instanceName;
    if (name.empty()) {
        if (const Json* given = Member(node, "name"); given && given->is_string()) name = given->get<std::string>();
    }
    if (!name.empty()) file.objects.insert(name);
    const std::string prefix = path.empty() ? "" : path + ".";
    if (const Json* components = Member(node, "components"); components && components->is_array()) {
        for (std::size_t i = 0; i < components->size(); ++i) {
            const Json* fsm = Member((*components)[i], "fsm");
            if (!fsm || !fsm->is_object()) continue;
            // The path is relative to the file named beside it. For a second component of the
            // first object it reads "objects[0].components[1].fsm".
            MachineInfo machine{name, file.file, prefix + "components[" + std::to_string(i) + "].fsm", fsm, {}};
            if (const Json* states = Member(*fsm, "states"); states && states->is_array()) {
                for (const Json& state : *states) {
                    if (const Json* stateName = Member(state, "name"); stateName && stateName->is_string())
                        machine.states.insert(stateName->get<std::string>());
                }
            }
            file.machines.push_back(std::move(machine));
        }
    }
    if (const Json* children = Member(node, "children"); children && children->is_array()) {
        for (std::size_t i = 0; i < children->size(); ++i)
            IndexObjects(file, (*children)[i], prefix + "children[" + std::to_string(i) + "]", "", depth);
    }
    // An instance holds the template's tree under its own name; the machines found there
    // are the template file's, checked where the template is.
    const Json* templatePath = Member(node, "template");
    // The file's own tree is depth 0 and each template adds one, so at depth 8 a further template
    // is not entered.
    if (!templatePath || !templatePath->is_string() || depth >= kMaxTemplateDepth) return;
    const ContentFile* source = Template(templatePath->get<std::string>());
    if (!source) return;
    // Collected in a separate record so that the machines carry the template's file name, with
    // paths that start at the template's root. If instance "Latch1" uses a template whose root is
    // "LatchPin", the machine on that root is listed under "Latch1".
    ContentFile instance;
    instance.file = source->file;
    IndexObjects(instance, source->document, "", name, depth + 1);
    file.objects.insert(instance.objects.begin(), instance.objects.end());
    for (MachineInfo& machine : instance.machines) file.machines.push_back(std::move(machine));
}

const Json* ContentIndex::Table(const std::string& name) const {
    auto it = m_Tables.find(name);
    return it == m_Tables.end() ? nullptr : &it->second;
}

const ContentFile* ContentIndex::Scene(const std::string& name) const {
    const std::string file = "Scenes/" + name + ".json";
    // A linear search; if the build list names a scene twice, the first copy is returned.
    for (const ContentFile& candidate : m_Files) {
        if (candidate.scene && candidate.file == file) return &candidate;
    }
    return nullptr;
}

const ContentFile* ContentIndex::Template(const std::string& path) const {
    const std::string file = path + ".json";
    for (const ContentFile& candidate : m_Files) {
        if (!candidate.scene && candidate.file == file) return &candidate;
    }
    return nullptr;
}

bool ContentIndex::FileExists(const std::string& relative) const {
    std::error_code ec;
    // The path check comes first, so a name it rejects is not looked up on disk.
    return engine::Resources::IsSafePath(relative) && fs::is_regular_file(m_Root / relative, ec);
}

void ContentIndex::Walk(const Json& value, const Visitor& visit, const std::string& path, const std::string& key) {
    // The parent is visited before its members. For {"icons": ["a"]} the paths are "", "icons" and
    // "icons[0]", the last two both with the key "icons".
    visit(value, path, key);
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            Walk(it.value(), visit, path.empty() ? it.key() : path + "." + it.key(), it.key());
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) Walk(value[i], visit, path + "[" + std::to_string(i) + "]", key);
    }
}

}  // namespace escape_tool
