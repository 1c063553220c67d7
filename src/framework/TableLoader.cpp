/*
 * Works out the names a table's diagnostics carry, writes the load-failure lines and parses the
 * text into a JSON array. ReadTable drives it: it rejects a missing text or a filled table first,
 * then calls ParseRows and reads the rows in order. Load failures are reported under m_Name, parse
 * and row problems under m_Source.
 */
#include "framework/TableLoader.h"

#include "engine/core/Log.h"

namespace Qiro {
namespace {

std::string SourceOf(const engine::TextAsset* text, std::string_view managerName) {
    if (!text) return std::string(managerName);
    const std::string& path = text->GetResourcePath();
    return path.empty() ? std::string(managerName) : path + ".json";
}

}  // namespace

// A text at Configs/TipCfg gives that path as the name and Configs/TipCfg.json as the source.
// m_Context is built from m_Source, so m_Source has to stay declared before it.
TableLoader::TableLoader(const engine::TextAsset* text, std::string_view managerName)
    : m_Text(text),
      m_Name(text && !text->GetResourcePath().empty() ? text->GetResourcePath() : std::string(managerName)),
      m_Source(SourceOf(text, managerName)),
      m_Context(m_Source) {}

void TableLoader::ReportTextIsNull() const {
    engine::Log::Error(engine::Str("[ERROR] Failed to init TabManager:", m_Name, ", text is null"));
}

void TableLoader::ReportAlreadyInited() const {
    engine::Log::Error(engine::Str("[ERROR] Failed to init TabManager:", m_Name, ", already inited"));
}

void TableLoader::ReportMultiKey(std::string_view key, std::size_t line) const {
    engine::Log::Error(engine::Str("[ERROR] Failed to init TabManager:", m_Name, ", multi key:", key, ", line:", line));
}

void TableLoader::ReportMultiKey2(std::string_view key1, std::string_view key2) const {
    // NOTE: the line field repeats key 2; the text of this line is fixed as it is.
    engine::Log::Error(
        engine::Str("[ERROR] Failed to init TabManager:", m_Name, ", multi key1:", key1, ", key2:", key2, ", line:", key2));
}

std::optional<engine::Json> TableLoader::ParseRows() const {
    // m_Text must not be null here; ReadTable checks that before calling.
    auto document = engine::ParseJson(m_Text->GetText(), m_Source);
    if (!document) return std::nullopt;
    if (!document->is_array()) {
        engine::Log::Error(engine::Str(m_Source, ": a table is a JSON array of records, found ", engine::JsonTypeName(*document)));
        return std::nullopt;
    }
    return document;
}

}  // namespace Qiro
