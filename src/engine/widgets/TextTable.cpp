/*
 * Loads tables of translated texts from JSON and looks texts up by ID and language. The registered
 * loader turns a file into a table with one row per ID and one slot per language; Text then loads
 * the table by path and asks Find for the current language. A faulty row or entry is logged and
 * the rest of the file still loads.
 */
#include "engine/widgets/TextTable.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/serial/Json.h"

namespace engine {

// Tries the asked language, then the fallback language. An unknown language code goes straight to
// the fallback. Only an unknown ID gives nullopt; a known row without a usable text gives an empty
// one. The view points into the table's row, so it is good only as long as the table is.
std::optional<std::string_view> TextTable::Find(std::string_view id, std::string_view language) const {
    const auto it = m_Rows.find(std::string(id));
    if (it == m_Rows.end()) return std::nullopt;
    const int index = Localization::IndexOf(language);
    if (index >= 0 && it->second[static_cast<std::size_t>(index)]) return *it->second[static_cast<std::size_t>(index)];
    const auto& fallback = it->second[static_cast<std::size_t>(Localization::IndexOf(Localization::kFallback))];
    return fallback ? std::optional<std::string_view>(*fallback) : std::optional<std::string_view>("");
}

std::string TextTable::Text(std::string_view id, std::string_view path) {
    const TextTable* table = Resources::Load<TextTable>(path);
    const std::optional<std::string_view> text = table ? table->Find(id, Localization::GetCurrentLanguage()) : std::nullopt;
    if (text) return std::string(*text);
    Log::Warning(Str(path, ": no text '", id, "'", table ? "" : " (the table cannot be loaded)"));
    // Returning the ID keeps a missing text visible on screen and easy to trace.
    return std::string(id);
}

void TextTable::RegisterCategory() {
    Resources::RegisterCategory(
        kCategory, {".json"}, [](const std::filesystem::path& file, const std::string& path) -> std::unique_ptr<Asset> {
            auto document = LoadJsonFile(file);
            // An unreadable document or one that is not an array fails the whole load; problems
            // further down cost only a row or a single language.
            if (!document) return nullptr;
            const std::string source = Str(path, ".json");
            if (!document->is_array()) {
                Log::Error(Str(source, ": a text table is an array of rows {\"ID\": text id, \"LangTxt\": {language: text}}"));
                return nullptr;
            }
            auto table = std::unique_ptr<TextTable>(new TextTable());
            table->SetResourcePath(path);
            for (std::size_t i = 0; i < document->size(); ++i) {
                const Json& entry = (*document)[i];
                const std::string where = Str(source, ": [", i, "]");
                // An entry that is not an object has no fields to search, so end() fills in and
                // the next check turns the entry away before the iterator is read.
                const auto idField = entry.is_object() ? entry.find("ID") : entry.end();
                if (!entry.is_object() || idField == entry.end() || !idField->is_string() || idField->get<std::string>().empty()) {
                    Log::Error(Str(where, ": a row needs an \"ID\" text"));
                    continue;
                }
                const std::string id = idField->get<std::string>();
                const auto texts = entry.find("LangTxt");
                if (texts == entry.end() || !texts->is_object()) {
                    Log::Error(Str(where, " '", id, "': \"LangTxt\" must be an object of language codes and texts"));
                    continue;
                }
                Row row;
                for (const auto& [language, text] : texts->items()) {
                    const int index = Localization::IndexOf(language);
                    if (index < 0) {
                        Log::Error(Str(where, " '", id, "': LangTxt.", language, ": unknown language (zh-cn, zh-hk, jp, ko, en)"));
                    } else if (!text.is_string()) {
                        Log::Error(Str(where, " '", id, "': LangTxt.", language, ": expected a text, found ", JsonTypeName(text)));
                    } else {
                        row[static_cast<std::size_t>(index)] = text.get<std::string>();
                    }
                }
                // The row is still kept: its other languages work, and Find answers the rest with
                // an empty text.
                if (!row[static_cast<std::size_t>(Localization::IndexOf(Localization::kFallback))]) {
                    Log::Error(Str(where, " '", id, "': LangTxt has no \"en\" text, which every language falls back to"));
                }
                // emplace leaves an existing key untouched, so the first row with an ID wins.
                if (!table->m_Rows.emplace(id, std::move(row)).second) {
                    Log::Error(Str(where, ": the ID '", id, "' is used by an earlier row; this row is left out"));
                }
            }
            return table;
        });
}

}  // namespace engine
