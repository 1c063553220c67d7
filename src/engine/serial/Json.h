#pragma once
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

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

// Appends a member to an object whose keys the caller knows to differ from `key` (the keys
// of a map): in constant time, where object[key] searches every member first, which makes
// writing a large map quadratic.
inline void AppendMember(Json& object, std::string key, Json value) {
    object.get_ref<Json::object_t&>().emplace_back(std::move(key), std::move(value));
}

// A JSON number as an arithmetic type that can hold it: for integer types a whole number
// within the type's range, for floating-point types a value within its finite range.
// Nothing for anything else, so that no value wraps or becomes infinite on the way.
template <class T>
std::optional<T> NumberAs(const Json& j) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return std::nullopt;
        const double value = j.get<double>();
        if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(Limits::max())) return std::nullopt;
        return static_cast<T>(value);
    } else {
        if (j.is_number_unsigned()) {
            const auto value = j.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
            return static_cast<T>(value);
        }
        if (j.is_number_integer()) {
            const auto value = j.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (value < 0 || static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
            } else {
                if (value < static_cast<std::int64_t>(Limits::min()) || value > static_cast<std::int64_t>(Limits::max())) {
                    return std::nullopt;
                }
            }
            return static_cast<T>(value);
        }
        if (!j.is_number_float()) return std::nullopt;
        const double value = j.get<double>();
        // Both bounds are powers of two, so exact as doubles: [min, 2^digits) for the type.
        const double below = static_cast<double>(Limits::min());
        const double beyond = std::ldexp(1.0, Limits::digits);
        if (!(std::floor(value) == value && value >= below && value < beyond)) return std::nullopt;
        return static_cast<T>(value);
    }
}

}  // namespace engine
