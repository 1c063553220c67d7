/*
 * Looks up the names that scenes, templates and configuration tables use and records a finding for
 * those that lead nowhere. Run hands one ContentIndex to six checks that share nothing else but
 * the Findings they add to. Ids pass through CellText or FieldText first, so the number 101 in a
 * table matches the string "101" in a scene. The level, item, portrait and channel checks say
 * nothing when their own table is missing, whereas an id looked up in a missing table is reported
 * as not found.
 */
#include "app/escape-tool/validate/ReferenceCheck.h"

#include <functional>
#include <map>
#include <set>

#include "app/escape-tool/validate/TableIds.h"

namespace escape_tool {
using engine::Json;
namespace {

// A field of components and actions that names something, and how to tell that it exists.
struct NameRule {
    const char* key;
    const char* what;
    // Called with a text that CheckNames has already found not empty. It may refer to the index,
    // so a rule must not outlive it.
    std::function<bool(const std::string& value)> exists;
};

// The sprites of every atlas by the atlas's path ("SpriteAtlas/UIAtlas").
std::map<std::string, std::set<std::string>> Atlases(const ContentIndex& index) {
    std::map<std::string, std::set<std::string>> atlases;
    std::error_code ec;
    // The error code forms keep a missing or unreadable folder from throwing: the loop just ends,
    // and the atlases read so far are the result. Folders below SpriteAtlas are not entered.
    for (std::filesystem::directory_iterator it(index.Root() / "SpriteAtlas", ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        const auto atlas = engine::LoadJsonFile(it->path());
        // UIAtlas.json gets the key "SpriteAtlas/UIAtlas", the form that content writes in
        // "atlas". A file without "sprites" gets no entry, so content naming it is told that there
        // is no such atlas.
        if (atlas && atlas->is_object() && atlas->contains("sprites"))
            atlases["SpriteAtlas/" + it->path().stem().string()] = ColumnValues(&(*atlas)["sprites"], "name");
    }
    return atlases;
}

// The sprites the game finds by name alone (LMAtlasManager looks through every atlas).
std::set<std::string> AtlasSprites(const ContentIndex& index) {
    std::set<std::string> names;
    // merge moves the names out of a temporary map; a name that two atlases hold is kept once. The
    // atlas files are read again on each call, so callers fetch the set once before their loop.
    for (auto& [path, sprites] : Atlases(index)) names.merge(sprites);
    return names;
}

// Sounds are named by id below the audio folder of the game's settings (LMConfig.json).
std::string AudioRoot(const ContentIndex& index) {
    const auto config = engine::LoadJsonFile(index.Root() / "LMConfig.json");
    // The path is joined to the sound id as it stands and must bring its own final slash: "Audio/"
    // and "Click" make "Audio/Click.wav". A config that cannot be loaded, or whose member is not a
    // string, leads to the default below.
    if (config && config->is_object() && config->contains("m_AudioRootPath") && (*config)["m_AudioRootPath"].is_string())
        return (*config)["m_AudioRootPath"].get<std::string>();
    return "Audio/";
}

std::vector<NameRule> Rules(const ContentIndex& index) {
    auto inTable = [&index](const char* table, const char* column) {
        // The column is read once, when the rules are built. Copying a std::function copies its
        // lambda, and the shared pointer lets such copies use one set.
        auto values = std::make_shared<std::set<std::string>>(ColumnValues(index.Table(table), column));
        return [values](const std::string& value) { return values->contains(value); };
    };
    const std::string audio = AudioRoot(index);
    // A text id that code sets on a label (a guide's lines) may be a row of any text table:
    // a table of rows with an "ID" name and their "LangTxt".
    auto texts = std::make_shared<std::set<std::string>>();
    for (const auto& [name, table] : index.Tables()) {
        // The first row alone decides whether a table holds texts. Its ID must be a non-empty
        // string or a whole number.
        if (table.is_array() && !table.empty() && table[0].is_object() && table[0].contains("LangTxt") && !FieldText(table[0], "ID").empty())
            texts->merge(ColumnValues(&table, "ID"));
    }
    // Keys are matched wherever they occur, whatever component or action surrounds them. The three
    // item keys stand in NamesItem too; the lists have to agree, or an item could pass here and
    // still count as placed nowhere.
    return {
        {"template", "template", [&index](const std::string& v) { return index.Template(v) != nullptr; }},
        {"sprite", "picture", [&index](const std::string& v) { return index.FileExists(v + ".png"); }},
        {"controller", "animator controller", [&index](const std::string& v) { return index.FileExists(v + ".controller"); }},
        {"audioID", "sound",
         [&index, audio](const std::string& v) { return index.FileExists(audio + v + ".wav") || index.FileExists(audio + v + ".ogg"); }},
        {"DialogID", "dialog", inTable("DialogCfg", "ID")},
        {"nodeIndex", "walkthrough node", inTable("AnswerCfg", "NodeID")},
        {"sceneIndex", "level", inTable("LevelCfg", "ID")},
        {"ItemID", "item", inTable("BagItemCfg", "ID")},
        {"itemId", "item", inTable("BagItemCfg", "ID")},
        {"answerItem", "item", inTable("BagItemCfg", "ID")},
        {"tipIds", "text", [texts](const std::string& v) { return texts->contains(v); }},
    };
}

// A sprite cut from an atlas: {"atlas": "SpriteAtlas/UIAtlas", "sprite": "HudPlate"}.
bool IsAtlasSprite(const Json& value) {
    // Both members must be strings. Anything else is treated as an ordinary value, and its
    // "sprite" is then looked up as a picture file.
    return value.is_object() && value.contains("atlas") && value["atlas"].is_string() && value.contains("sprite") && value["sprite"].is_string();
}

void CheckAtlasSprite(const Json& value, const std::map<std::string, std::set<std::string>>& atlases, const std::string& file,
                      const std::string& path, Findings& findings) {
    const std::string atlas = FieldText(value, "atlas"), sprite = FieldText(value, "sprite");
    // An unknown atlas gives one finding, at ".atlas"; its sprite is not reported as well, since
    // there is no list to judge it by.
    auto found = atlases.find(atlas);
    if (found == atlases.end()) findings.Add(file, path + ".atlas", "no atlas '" + atlas + "'");
    else if (!found->second.contains(sprite)) findings.Add(file, path + ".sprite", "no sprite '" + sprite + "' in the atlas '" + atlas + "'");
}

void CheckNames(const ContentIndex& index, Findings& findings) {
    // Rules and atlases are built once, ahead of the walk, because both read whole tables or
    // files.
    const std::vector<NameRule> rules = Rules(index);
    const auto atlases = Atlases(index);
    for (const ContentFile& file : index.Files()) {
        // Holds the paths of this file's atlas sprites met so far. This relies on Walk reaching an
        // object before its members, so that the parent's path is known when its "sprite" comes
        // up.
        std::set<std::string> atlasSprites;
        ContentIndex::Walk(file.document, [&](const Json& value, const std::string& path, const std::string& key) {
            // Wherever it sits (a "sprite" field, a list of "textures").
            if (IsAtlasSprite(value)) {
                // An object stored as "a.image" has its member arrive as "a.image.sprite"; cutting
                // the 7 characters of ".sprite" below gives the stored path back.
                atlasSprites.insert(path);
                CheckAtlasSprite(value, atlases, file.file, path, findings);
                return;
            }
            // The name inside an atlas sprite is no picture of its own.
            if (key == "sprite" && atlasSprites.contains(path.substr(0, path.size() - 7))) return;
            // Objects, lists, booleans and fractions give an empty text and are passed over, as is
            // a field left blank: it names nothing.
            const std::string text = CellText(value);
            if (text.empty()) return;
            for (const NameRule& rule : rules) {
                if (key == rule.key && !rule.exists(text))
                    findings.Add(file.file, path, std::string("no ") + rule.what + " '" + text + "'");
            }
        });
    }
}

// A label's text id is a row of the table it reads (Configs/Texts unless it names another).
void CheckLabels(const ContentIndex& index, Findings& findings) {
    for (const ContentFile& file : index.Files()) {
        ContentIndex::Walk(file.document, [&](const Json& value, const std::string& path, const std::string& key) {
            // Entries of a list are expected under the list's own key. The list itself fails the
            // type test, because FieldText gives nothing for a value that is not an object.
            if (key != "components" || FieldText(value, "type") != "LocalizedText") return;
            const std::string id = FieldText(value, "textId");
            std::string table = FieldText(value, "table");
            if (table.empty()) table = "Configs/Texts";
            // A label without an id is not judged at all, not even for the table it names.
            if (id.empty()) return;
            // The index knows tables without their folder: "Configs/Texts" loses its first 8
            // characters and becomes "Texts". The findings keep the longer name, as the content
            // writes it.
            const std::string name = table.rfind("Configs/", 0) == 0 ? table.substr(8) : table;
            if (!index.Table(name)) findings.Add(file.file, path + ".table", "no text table '" + table + "'");
            else if (!ColumnValues(index.Table(name), "ID").contains(id))
                findings.Add(file.file, path + ".textId", "no text '" + id + "' in " + table);
        });
    }
}

void CheckLevels(const ContentIndex& index, Findings& findings) {
    const Json* levels = index.Table("LevelCfg");
    if (!levels || !levels->is_array()) return;
    // Rows are counted from 0 in the findings, so "[0].SceneUrl" is the first row.
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const Json& row = (*levels)[i];
        if (!row.is_object() || !row.contains("SceneUrl")) continue;
        const std::string scene = CellText(row["SceneUrl"]);
        if (!index.Scene(scene))
            findings.Add("Configs/LevelCfg.json", "[" + std::to_string(i) + "].SceneUrl", "'" + scene + "' is not a scene of the build list");
    }
}

bool NamesItem(const std::string& key) { return key == "ItemID" || key == "itemId" || key == "answerItem"; }

// The scenes where each item can be had or used: those that mention its id (where it is
// picked up, taken or tested), and for the product of a combination the scenes of its
// ingredients. An item no scene places is not met in play yet.
std::map<std::string, std::set<const ContentFile*>> PlacedItems(const ContentIndex& index) {
    // The pointers lead into the index's own files, so the map may be used only while the index
    // lives and is unchanged.
    std::map<std::string, std::set<const ContentFile*>> placed;
    for (const ContentFile& file : index.Files()) {
        // A template that mentions an item does not place it; only scenes count.
        if (!file.scene) continue;
        ContentIndex::Walk(file.document, [&](const Json& value, const std::string&, const std::string& key) {
            if (NamesItem(key) && !CellText(value).empty()) placed[CellText(value)].insert(&file);
        });
    }
    const Json* combinations = index.Table("BagItemCombineCfg");
    if (!combinations || !combinations->is_array()) return placed;
    // Rows are read once from top to bottom, so a product placed by one row can serve as an
    // ingredient for the rows below it.
    for (const Json& row : *combinations) {
        if (!row.is_object() || !row.contains("Items") || !row["Items"].is_array()) continue;
        std::set<const ContentFile*> scenes;
        bool all = true;
        for (const Json& ingredient : row["Items"]) {
            auto found = placed.find(CellText(ingredient));
            // One ingredient that no scene places is enough to keep the row from placing its
            // product.
            if (found == placed.end()) all = false;
            else scenes.insert(found->second.begin(), found->second.end());
        }
        // With item 101 in scene A and 102 in scene B, their product gets both A and B, added to
        // the scenes that mention the product itself.
        if (all) placed[FieldText(row, "ItemID")].merge(scenes);
    }
    return placed;
}

void CheckItems(const ContentIndex& index, const ValidateOptions& options, Findings& findings) {
    const Json* items = index.Table("BagItemCfg");
    if (!items || !items->is_array()) return;
    const std::set<std::string> sprites = AtlasSprites(index);
    const auto placed = PlacedItems(index);
    const char* file = "Configs/BagItemCfg.json";
    for (std::size_t i = 0; i < items->size(); ++i) {
        const Json& row = (*items)[i];
        const std::string at = "[" + std::to_string(i) + "]";
        auto scenes = placed.find(FieldText(row, "ID"));
        // An item without scenes skips the remaining checks: its use targets could not be looked
        // for anywhere. Whether that is a finding depends on the complete option.
        if (scenes == placed.end()) {
            if (options.complete) findings.Add(file, at + ".ID", "no scene places the item " + FieldText(row, "ID"));
            continue;
        }
        if (row.contains("IconUrl") && !sprites.contains(FieldText(row, "IconUrl")))
            findings.Add(file, at + ".IconUrl", "no sprite '" + FieldText(row, "IconUrl") + "' in the atlases");
        const std::string show = FieldText(row, "ShowUrl");
        // The close-up is optional, so an empty ShowUrl is accepted; a given one is a name below
        // Prefabs/Feature.
        if (!show.empty() && !index.Template("Prefabs/Feature/" + show))
            findings.Add(file, at + ".ShowUrl", "no close-up template 'Prefabs/Feature/" + show + "'");
        auto targets = row.find("UseTarget");
        if (targets == row.end() || !targets->is_array()) continue;
        for (std::size_t t = 0; t < targets->size(); ++t) {
            const std::string name = CellText((*targets)[t]);
            bool found = false;
            // One scene is enough: for an item found in A and B, a target that exists only in B
            // passes.
            for (const ContentFile* scene : scenes->second) found = found || scene->objects.contains(name);
            if (!found)
                findings.Add(file, at + ".UseTarget[" + std::to_string(t) + "]",
                             "no object '" + name + "' in the scenes where the item can be");
        }
    }
}

void CheckPortraits(const ContentIndex& index, Findings& findings) {
    const Json* dialogs = index.Table("DialogCfg");
    if (!dialogs || !dialogs->is_array()) return;
    const std::set<std::string> sprites = AtlasSprites(index);
    for (std::size_t i = 0; i < dialogs->size(); ++i) {
        const Json& row = (*dialogs)[i];
        if (!row.is_object() || !row.contains("HeadUrl")) continue;
        const std::string urls = CellText(row["HeadUrl"]);
        // Splits the names at '|'. For "A|B" (size 3) the first end is 1 and gives "A"; start
        // becomes 2, no further bar is found, so end is 3 and gives "B"; start 4 then ends the
        // loop. The min matters, as adding 1 to npos would wrap to 0 and start over.
        for (std::size_t start = 0; start <= urls.size();) {
            const std::size_t end = std::min(urls.find('|', start), urls.size());
            const std::string name = urls.substr(start, end - start);
            // Empty parts, as in "A||B" or a blank HeadUrl, name no portrait and are skipped.
            if (!name.empty() && !sprites.contains(name))
                findings.Add("Configs/DialogCfg.json", "[" + std::to_string(i) + "].HeadUrl", "no portrait '" + name + "' in the atlases");
            start = end + 1;
        }
    }
}

// A channel's link row is there for a link component of the same id; a row that none
// carries is a store link the player can never reach.
void CheckChannelLinks(const ContentIndex& index, Findings& findings) {
    // Filled from scenes and templates alike before a table is looked at, because a row can only
    // be judged once all carriers are known.
    std::set<std::string> carried;
    for (const ContentFile& file : index.Files()) {
        ContentIndex::Walk(file.document, [&](const Json& value, const std::string&, const std::string&) {
            if (value.is_object() && FieldText(value, "type") == "ChannelLink" && value.contains("ID")) carried.insert(CellText(value["ID"]));
        });
    }
    const Json* channels = index.Table("ChannelPlatformCfg");
    // ColumnValues returns a set, so a link table shared by several channels is checked once.
    for (const std::string& path : ColumnValues(channels, "ChannelCfgPath")) {
        const std::string name = path.rfind("Configs/", 0) == 0 ? path.substr(8) : path;
        const Json* rows = index.Table(name);
        // A path that leads to no table is passed over without a finding.
        if (!rows || !rows->is_array()) continue;
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const Json& row = (*rows)[i];
            if (row.is_object() && row.contains("ID") && !carried.contains(CellText(row["ID"])))
                findings.Add(path + ".json", "[" + std::to_string(i) + "].ID",
                             "no ChannelLink component carries the link " + CellText(row["ID"]));
        }
    }
}

}  // namespace

// No check uses another's result, so their order only sets the order in which findings are added.
void ReferenceCheck::Run(const ContentIndex& index, const ValidateOptions& options, Findings& findings) {
    CheckNames(index, findings);
    CheckLabels(index, findings);
    CheckLevels(index, findings);
    CheckItems(index, options, findings);
    CheckPortraits(index, findings);
    CheckChannelLinks(index, findings);
}

}  // namespace escape_tool
