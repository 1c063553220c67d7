/*
 * Turns the progress record into JSON text and back, driven both ways by each record's own
 * VisitFields, so one list of fields decides the keys for writing and reading. Write builds a Json
 * tree through the ToJson overloads, picked by field type, and dumps it. Read parses the text,
 * then a Reader walks the record and looks up each field's key, so keys a record does not know are
 * ignored.
 */
#include "game/GameSaveDataJson.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/serial/Json.h"
#include "game/QSaveJson.h"

namespace Qiro {
namespace {

using engine::Json;

// A type counts as a record when it has a static VisitFields that takes the object and a visitor
// called with a key and a field. This sets the record overloads below apart from those for
// numbers, lists and maps.
template <class T>
concept Record = requires(T& record) { T::VisitFields(record, [](const char*, auto&) {}); };

Json ToJson(int value) { return value; }
Json ToJson(bool value) { return value; }

template <class T>
Json ToJson(const std::vector<T>& list) {
    Json array = Json::array();
    for (const T& value : list) array.push_back(ToJson(value));
    return array;
}

template <class V>
Json ToJson(const TextKeyMap<V>& map) {
    Json object = Json::object();
    for (const auto& [key, value] : map) engine::AppendMember(object, key, ToJson(value));
    return object;
}

template <class T>
Json ToJson(const std::optional<T>& value) {
    return value ? ToJson(*value) : Json(nullptr);
}

template <Record R>
Json ToJson(const R& record) {
    Json object = Json::object();
    R::VisitFields(record, [&](const char* key, const auto& field) { object[key] = ToJson(field); });
    return object;
}

// Reads values into fields, reporting what does not fit with its path in the file.
class Reader {
public:
    explicit Reader(std::string_view source) : m_Source(source) {}

    bool Read(const Json& value, int& out, const std::string& path) {
        // The range is tested before get, which would otherwise narrow silently: 2147483648 is an
        // integer but one past the largest int, so it is refused.
        if (value.is_number_integer() && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            out = value.get<int>();
            return true;
        }
        return Mismatch(value, "a whole number", path);
    }

    bool Read(const Json& value, bool& out, const std::string& path) {
        if (!value.is_boolean()) return Mismatch(value, "true or false", path);
        out = value.get<bool>();
        return true;
    }

    template <class T>
    bool Read(const Json& value, std::vector<T>& out, const std::string& path) {
        if (!value.is_array()) return Mismatch(value, "an array", path);
        out.clear();
        for (std::size_t i = 0; i < value.size(); ++i) {
            T element{};
            // An element that does not fit is dropped and the later ones move up: [1, "x", 3] read
            // as ints gives 1, 3, with the warning naming index 1. The list itself still counts as
            // read.
            if (Read(value[i], element, engine::Str(path, "[", i, "]"))) out.push_back(std::move(element));
        }
        return true;
    }

    template <class V>
    bool Read(const Json& value, TextKeyMap<V>& out, const std::string& path) {
        if (!value.is_object()) return Mismatch(value, "an object", path);
        out.Clear();
        for (const auto& [key, element] : value.items()) {
            V read{};
            if (Read(element, read, engine::Str(path, ".", key))) out.Set(key, std::move(read));
        }
        return true;
    }

    template <class T>
    bool Read(const Json& value, std::optional<T>& out, const std::string& path) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        T read{};
        if (!Read(value, read, path)) return false;
        out = std::move(read);
        return true;
    }

    template <Record R>
    bool Read(const Json& value, R& out, const std::string& path) {
        if (!value.is_object()) return Mismatch(value, "an object", path);
        R::VisitFields(out, [&](const char* key, auto& field) {
            const auto it = value.find(key);
            if (it == value.end()) return;
            using Field = std::decay_t<decltype(field)>;
            // Reading into a fresh value keeps the field as it was when the read fails. A nested
            // record fails only when it is not an object; one bad field inside it costs that field
            // alone.
            Field read{};
            if (Read(*it, read, path.empty() ? std::string(key) : engine::Str(path, ".", key))) field = std::move(read);
        });
        return true;
    }

private:
    bool Mismatch(const Json& value, std::string_view expected, const std::string& path) const {
        engine::Log::Warning(engine::Str(m_Source, ": ", path, " is ", engine::JsonTypeName(value), ", not ", expected,
                                         "; it reads as empty"));
        return false;
    }

    // A view, not a copy: the text must outlive the Reader.
    std::string_view m_Source;
};

}  // namespace

std::string GameSaveDataJson::Write(const GameSaveData& data) { return QSaveJson::Dump(ToJson(data)); }

std::optional<GameSaveData> GameSaveDataJson::Read(std::string_view text, std::string_view source) {
    const std::optional<Json> json = QSaveJson::ParseObject(text, source, "a progress record");
    if (!json) return std::nullopt;
    GameSaveData data;
    Reader(source).Read(*json, data, "");
    return data;
}

}  // namespace Qiro
