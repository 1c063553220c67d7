#pragma once
#include <set>
#include <string>

#include "engine/serial/Json.h"

namespace escape_tool {

// The values of one column of a configuration table, as text ("101", "TitleStart"), so
// that a number and a name compare alike. Nothing from a table that is not a list of rows.
std::set<std::string> ColumnValues(const engine::Json* table, const char* column);

// A scalar as the column values hold it; empty for anything else.
std::string CellText(const engine::Json& value);
// The CellText of an object's member; empty when `object` is not an object or lacks it.
std::string FieldText(const engine::Json& object, const char* key);

}  // namespace escape_tool
