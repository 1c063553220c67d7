/*
 * Reduces table cells and fields to text, so that ids can be compared as strings; both lookups go
 * through CellText, which alone decides what counts as an id.
 */
#include "app/escape-tool/validate/TableIds.h"

namespace escape_tool {

std::string CellText(const engine::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    // 101 becomes "101"; fractions, booleans and null fall through to empty.
    if (value.is_number_integer() || value.is_number_unsigned()) return value.dump();
    return {};
}

std::string FieldText(const engine::Json& object, const char* key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    return it == object.end() ? std::string() : CellText(*it);
}

std::set<std::string> ColumnValues(const engine::Json* table, const char* column) {
    std::set<std::string> values;
    if (!table || !table->is_array()) return values;
    for (const engine::Json& row : *table) {
        if (!row.is_object()) continue;
        // Blank cells are dropped, duplicates collapse.
        if (auto it = row.find(column); it != row.end() && !CellText(*it).empty()) values.insert(CellText(*it));
    }
    return values;
}

}  // namespace escape_tool
