#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

// JSON as content uses it: objects keep the order of their keys.
using Json = nlohmann::ordered_json;

// How deep arrays and objects may nest in any JSON the program reads. Content nests a
// few dozen levels; the bound keeps every walk over a document (copies, dumps, the
// object builder) far from the end of the stack whatever a file holds.
inline constexpr int kMaxJsonDepth = 256;

// Where a read reports: an error ends the read, a warning (a duplicate key) does not.
// Each message begins with the source it names.
using JsonReport = std::function<void(LogLevel level, std::string_view message)>;

// Parses JSON text; comments (// and /* */) are allowed. Every fault of the text (syntax,
// a number beyond a double, nesting beyond kMaxJsonDepth) is one error naming `source`,
// and gives nothing; a key given twice in one object is a warning and the last value
// counts. Every program's JSON read goes through here.
std::optional<Json> ParseJson(std::string_view text, std::string_view source, const JsonReport& report);
// The same, reporting to the diagnostic log.
std::optional<Json> ParseJson(std::string_view text, std::string_view source);
// Reads and parses a file; a missing or unreadable file is a diagnostic.
std::optional<Json> LoadJsonFile(const std::filesystem::path& file);
// "number", "string", "array", ... for diagnostics.
std::string_view JsonTypeName(const Json& value);

}  // namespace engine
