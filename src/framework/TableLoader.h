#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/serial/Json.h"
#include "engine/serial/SerialContext.h"
#include "framework/VoFields.h"

namespace Qiro {

// What the table managers share when they read a table: the name used in their diagnostic
// lines (the text resource's path, or the manager's name when there is no text), parsing
// the text as a JSON array, and reading rows through a record's fields.
//
// It keeps nothing: each manager decides how rows are indexed.
class TableLoader {
public:
    TableLoader(const engine::TextAsset* text, std::string_view managerName);

    const std::string& GetName() const { return m_Name; }

    // "[ERROR] Failed to init TabManager:{0}, text is null"
    void ReportTextIsNull() const;
    // "[ERROR] Failed to init TabManager:{0}, already inited"
    void ReportAlreadyInited() const;
    // "[ERROR] Failed to init TabManager:{0}, multi key:{1}, line:{2}"
    void ReportMultiKey(std::string_view key, std::size_t line) const;
    // "[ERROR] Failed to init TabManager:{0}, multi key1:{1}, key2:{2}, line:{2}"
    void ReportMultiKey2(std::string_view key1, std::string_view key2) const;

    // Reads every row into a fresh record and hands it to `add(std::move(item), line)`,
    // which returns false to stop the load there. Reads nothing, with the diagnostic line,
    // when there is no text or the table already holds rows. False when nothing could be
    // read or `add` stopped the load; rows that cannot be read are reported and skipped.
    template <class TItem, class Add>
    bool ReadTable(bool alreadyLoaded, Add add) {
        if (!m_Text) {
            ReportTextIsNull();
            return false;
        }
        if (alreadyLoaded) {
            ReportAlreadyInited();
            return false;
        }
        auto rows = ParseRows();
        if (!rows) return false;
        for (std::size_t line = 0; line < rows->size(); ++line) {
            TItem item;
            if (ReadRow(item, (*rows)[line], line) && !add(std::move(item), line)) return false;
        }
        return true;
    }

    // The rows of the text; nothing (with a diagnostic) when it is not a JSON array.
    std::optional<engine::Json> ParseRows() const;

    // Reads row `index` into `out`; false (with diagnostics naming the file and the row)
    // when the row is not an object or a member has the wrong type.
    template <class T>
    bool ReadRow(T& out, const engine::Json& row, std::size_t index) {
        if (!row.is_object()) {
            engine::Log::Error(engine::Str(Where(index), ": a row of ", T::Fields().GetTypeName(), " is an object, found ",
                                           engine::JsonTypeName(row), "; skipped"));
            return false;
        }
        m_Context.PushObject(RowName(index));
        const bool ok = T::Fields().Read(out, row, m_Context, [this, index] { return Where(index); });
        m_Context.PopObject();
        if (!ok) engine::Log::Error(engine::Str(Where(index), ": the row is skipped"));
        return ok;
    }

    // Text of a key for the diagnostic lines.
    static std::string KeyText(int key) { return std::to_string(key); }
    static std::string KeyText(const std::string& key) { return key; }

private:
    // "<file>: [<row>]", for diagnostics.
    std::string Where(std::size_t index) const { return m_Source + ": " + RowName(index); }
    static std::string RowName(std::size_t index) {
        std::string name(1, '[');
        name += std::to_string(index);
        name += ']';
        return name;
    }

    const engine::TextAsset* m_Text;
    std::string m_Name;
    std::string m_Source;  // the file, for row diagnostics
    engine::ReadContext m_Context;
};

}  // namespace Qiro
