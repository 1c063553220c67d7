#include "engine/serial/Json.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text, std::string_view source) {
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const Json::parse_error& error) {
        Log::Error(Str(source, ": not valid JSON: ", error.what()));
        return std::nullopt;
    }
}

std::optional<Json> LoadJsonFile(const std::filesystem::path& file) {
    auto bytes = Resources::ReadFile(file);
    if (!bytes) return std::nullopt;
    return ParseJson(*bytes, file.string());
}

std::string_view JsonTypeName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "a number";
        default: return "an unknown value";
    }
}

}  // namespace engine
