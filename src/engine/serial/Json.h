#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// JSON as content uses it: objects keep the order of their keys.
using Json = nlohmann::ordered_json;

// Parses JSON text; comments (// and /* */) are allowed. On a syntax error writes a
// diagnostic naming `source` and the byte position, and returns nothing.
std::optional<Json> ParseJson(std::string_view text, std::string_view source);
// Reads and parses a file; a missing or unreadable file is a diagnostic.
std::optional<Json> LoadJsonFile(const std::filesystem::path& file);
// "number", "string", "array", ... for diagnostics.
std::string_view JsonTypeName(const Json& value);

}  // namespace engine
