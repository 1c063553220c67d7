#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/serial/FieldTraits.h"
#include "engine/serial/Json.h"
#include "engine/serial/SerialContext.h"
#include "framework/LangText.h"

namespace Qiro {

// How a field of a table record is read from its JSON member. Plain types go through the
// engine's field reading; the record-only types are below.
template <class M>
struct VoFieldTraits {
    static bool Read(M& out, const engine::Json& j, engine::ReadContext& ctx) { return engine::FieldTraits<M>::Read(out, j, ctx); }
};

// true or false; spreadsheet exports write the numbers 1 and 0 for them, which count as
// well. Any other number is an error.
template <>
struct VoFieldTraits<bool> {
    static bool Read(bool& out, const engine::Json& j, engine::ReadContext& ctx);
};

// A JSON object whose members are language codes with text values; a null text is a
// language the row leaves out.
template <>
struct VoFieldTraits<LangText> {
    static bool Read(LangText& out, const engine::Json& j, engine::ReadContext& ctx);
};

// A JSON object with text values; null values are left out.
template <>
struct VoFieldTraits<std::map<std::string, std::string>> {
    static bool Read(std::map<std::string, std::string>& out, const engine::Json& j, engine::ReadContext& ctx);
};

// A member that may be absent: absent (or null) stays nothing.
template <class M>
struct VoFieldTraits<std::optional<M>> {
    static bool Read(std::optional<M>& out, const engine::Json& j, engine::ReadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        M value{};
        if (!VoFieldTraits<M>::Read(value, j, ctx)) return false;
        out = std::move(value);
        return true;
    }
};

// The fields of one record type, by their JSON member names (spelled exactly as the
// record's fields). Members a row omits keep the record's defaults, and so do members
// that are null: exports write an empty cell so.
template <class T>
class VoFields {
public:
    explicit VoFields(std::string typeName) : m_TypeName(std::move(typeName)) {}

    template <class M>
    VoFields& Field(std::string name, M T::*member) {
        m_Fields.push_back({std::move(name), [member](T& record, const engine::Json& j, engine::ReadContext& ctx) {
                                return VoFieldTraits<M>::Read(record.*member, j, ctx);
                            }});
        return *this;
    }

    const std::string& GetTypeName() const { return m_TypeName; }

    // Reads one row into `out`. A member of the wrong type is an error through `ctx` and
    // makes the row unusable (false); an unknown member is a warning (prefixed with what
    // `where` returns) and is ignored.
    template <class Where>
    bool Read(T& out, const engine::Json& row, engine::ReadContext& ctx, const Where& where) const {
        const int errorsBefore = ctx.GetErrorCount();
        for (const auto& [key, value] : row.items()) {
            const FieldEntry* field = Find(key);
            if (!field) {
                engine::Log::Warning(engine::Str(where(), ": unknown member \"", key, "\" of ", m_TypeName, " (ignored)"));
                continue;
            }
            if (value.is_null()) continue;
            ctx.SetField(key);
            field->read(out, value, ctx);
            ctx.SetField("");
        }
        return ctx.GetErrorCount() == errorsBefore;
    }

private:
    struct FieldEntry {
        std::string name;
        std::function<bool(T&, const engine::Json&, engine::ReadContext&)> read;
    };
    const FieldEntry* Find(std::string_view name) const {
        for (const FieldEntry& field : m_Fields) {
            if (field.name == name) return &field;
        }
        return nullptr;
    }

    std::string m_TypeName;
    std::vector<FieldEntry> m_Fields;
};

}  // namespace Qiro
