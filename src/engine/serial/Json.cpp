#include "engine/serial/Json.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/KeyIndex.h"
#include "engine/core/Resources.h"
#include "engine/core/Utf8.h"
#include "engine/serial/JsonScanner.h"

namespace engine {
namespace {

// Builds the document from the parser's events (nlohmann's SAX interface), keeping the
// nesting bounded and noticing keys given twice, which the library's own builder
// silently overwrites. Works with its own stack, so no depth of input recurses.
// An object's members gather in a list of the builder's own and move into the object
// when it ends, each once: the object's storage holds constant keys, so growing it
// member by member would copy every member, and all it holds, at each growth.
class DocumentBuilder {
public:
    DocumentBuilder(std::string_view source, const JsonReport& report) : m_Source(source), m_Report(report) {}

    Json TakeDocument() { return std::move(m_Document); }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& key) {
        Level& level = m_Open.back();
        level.repeatedAt = FindMember(key);
        if (level.repeatedAt) {
            const std::string path = PathText();
            m_Report(LogLevel::Warning,
                     Str(m_Source, ": ", path, path.empty() ? "" : ": ", "duplicate key \"", key, "\"; the last value is used"));
        }
        level.key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const Json::exception& error) {
        // Syntax errors give their line; range errors only this byte position.
        const bool placed = std::string_view(error.what()).find(" line ") != std::string_view::npos;
        ReportError(error, placed ? std::string() : Str(" (at byte ", position, ")"));
        return false;
    }

    void ReportError(const Json::exception& error, std::string_view where) {
        // The library's messages begin with its own tag ("[json.exception.parse_error.101] ").
        std::string_view message = error.what();
        if (message.starts_with('[')) message.remove_prefix(std::min(message.find("] ") + 2, message.size()));
        m_Report(LogLevel::Error, Str(m_Source, ": not valid JSON: ", EscapeInvalidUtf8(message), where));
    }

private:
    using Members = std::vector<std::pair<std::string, Json>>;
    struct Level {
        Json* value;
        std::string key;                          // objects: the key read last, until its member is placed,
        std::optional<std::size_t> repeatedAt{};  //   and its place among the members when given before
        std::size_t count = 0;                    // arrays: members read so far
        std::uint64_t keyMarks = 0;  // objects: the KeyMark of every key read so far
    };
    // From this many members on, an object's keys are found through a KeyIndex: below, the
    // marks spare nearly every search and cost no allocation; above, the 64 marks are soon
    // all set and a search over every member for every key would make reading quadratic.
    static constexpr std::size_t kIndexedFrom = 32;

    // One of 64 bits for a key, from its length and its ends: keys of one object seldom
    // share it.
    static std::uint64_t KeyMark(std::string_view key) {
        const unsigned ends = key.empty() ? 0u : static_cast<unsigned char>(key.front()) * 7u + static_cast<unsigned char>(key.back());
        return std::uint64_t{1} << ((key.size() * 13u + ends) % 64u);
    }

    // The place among the innermost object's members of the member with this key (whose
    // mark it notes for the next keys).
    std::optional<std::size_t> FindMember(std::string_view key) {
        const std::size_t depth = m_Open.size() - 1;
        const Members& members = m_Members[depth];
        if (members.size() >= kIndexedFrom) {
            return m_Indexes[depth].Find(key, [&](std::size_t at) -> std::string_view { return members[at].first; });
        }
        // Only a key whose mark is set already can be a repeat: most are not, and need no search.
        Level& level = m_Open.back();
        const std::uint64_t mark = KeyMark(key);
        const bool seen = (level.keyMarks & mark) != 0;
        level.keyMarks |= mark;
        if (!seen) return std::nullopt;
        for (std::size_t at = 0; at < members.size(); ++at) {
            if (members[at].first == key) return at;
        }
        return std::nullopt;
    }

    // Notes the member just placed last in the index of its object, indexing the object's
    // earlier members too when it has just grown to kIndexedFrom.
    void IndexLastMember(std::size_t depth) {
        const Members& members = m_Members[depth];
        KeyIndex& index = m_Indexes[depth];
        if (members.size() < kIndexedFrom) return;
        const std::size_t from = members.size() == kIndexedFrom ? 0 : members.size() - 1;
        for (std::size_t at = from; at < members.size(); ++at) index.Add(members[at].first, at);
    }

    Json* Place(Json&& value) {
        if (m_Open.empty()) {
            m_Document = std::move(value);
            return &m_Document;
        }
        Level& level = m_Open.back();
        if (level.value->is_array()) {
            ++level.count;
            level.value->push_back(std::move(value));
            return &level.value->back();
        }
        const std::size_t depth = m_Open.size() - 1;
        Members& members = m_Members[depth];
        if (level.repeatedAt) {
            Json* member = &members[*level.repeatedAt].second;
            *member = std::move(value);
            return member;
        }
        members.emplace_back(std::move(level.key), std::move(value));
        IndexLastMember(depth);
        return &members.back().second;
    }

    bool Add(Json&& value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json&& container) {
        if (static_cast<int>(m_Open.size()) >= kMaxJsonDepth) {
            m_Report(LogLevel::Error, Str(m_Source, ": arrays and objects nest deeper than ", kMaxJsonDepth, " levels; not read"));
            return false;
        }
        const bool object = container.is_object();
        m_Open.push_back({Place(std::move(container)), {}, {}, 0, 0});
        if (object && m_Members.size() < m_Open.size()) {
            m_Members.resize(m_Open.size());
            m_Indexes.resize(m_Open.size());
        }
        return true;
    }

    bool Close() {
        Level& level = m_Open.back();
        if (level.value->is_object()) {
            Members& members = m_Members[m_Open.size() - 1];
            auto& object = level.value->get_ref<Json::object_t&>();
            object.reserve(members.size());
            for (auto& [name, value] : members) object.emplace_back(std::move(name), std::move(value));
            members.clear();
            m_Indexes[m_Open.size() - 1].Clear();
        }
        m_Open.pop_back();
        return true;
    }

    // "objects[2].components[0]": the object being read, the innermost level. Each object
    // around it is in its member placed last (or, for a key given twice, the one that key
    // names).
    std::string PathText() const {
        std::string path;
        for (std::size_t depth = 0; depth + 1 < m_Open.size(); ++depth) {
            const Level& level = m_Open[depth];
            if (level.value->is_array()) {
                if (level.count > 0) path += Str('[', level.count - 1, ']');
            } else {
                if (!path.empty()) path += '.';
                path += level.repeatedAt ? level.key : m_Members[depth].back().first;
            }
        }
        return path;
    }

    std::string_view m_Source;
    const JsonReport& m_Report;
    Json m_Document;
    std::vector<Level> m_Open;
    // The members read so far of the object open at each depth, emptied as it ends; kept
    // from object to object, so that the lists grow to the largest objects once.
    std::vector<Members> m_Members;
    // The keys of those members of more than kIndexedFrom, by depth; empty for smaller ones.
    std::vector<KeyIndex> m_Indexes;
};

// Well-formed text, as nearly all is, is read by the scanner; what it gives up on is read
// again by the library, which names the fault. The warnings (keys given twice) wait for
// the scanner's end, so that a text read twice warns once.
std::optional<Json> ScanWellFormed(std::string_view text, std::string_view source, const JsonReport& report) {
    std::vector<std::pair<LogLevel, std::string>> warnings;
    const JsonReport hold = [&](LogLevel level, std::string_view message) { warnings.emplace_back(level, message); };
    DocumentBuilder builder(source, hold);
    if (!JsonScanner<DocumentBuilder>(text, builder).Scan()) return std::nullopt;
    for (const auto& [level, message] : warnings) report(level, message);
    return builder.TakeDocument();
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string_view source, const JsonReport& report) {
    if (auto document = ScanWellFormed(text, source, report)) return document;
    DocumentBuilder builder(source, report);
    try {
        if (!Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json, true, true)) return std::nullopt;
    } catch (const Json::exception& error) {
        builder.ReportError(error, {});
        return std::nullopt;
    }
    return builder.TakeDocument();
}

std::optional<Json> ParseJson(std::string_view text, std::string_view source) {
    static const JsonReport toLog = [](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) Log::Error(message);
        else Log::Warning(message);
    };
    return ParseJson(text, source, toLog);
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
