/*
 * Reads record fields whose JSON form is looser than the engine's own. Both text maps share one
 * reader, so they treat null and non-string values alike, while the bool reader takes the two
 * integers it knows and leaves the rest to the engine.
 */
#include "framework/VoFields.h"

#include <cstdint>

namespace Qiro {
namespace {

template <class Map>
bool ReadTextMap(Map& out, const engine::Json& j, engine::ReadContext& ctx, const char* what) {
    if (!j.is_object()) {
        ctx.Error(engine::Str("expected ", what, ", found ", engine::JsonTypeName(j)));
        return false;
    }
    // Filled aside and moved into `out` after the last member has passed, so a failed read leaves
    // the caller's map untouched.
    Map read;
    for (const auto& [key, value] : j.items()) {
        if (value.is_null()) continue;
        if (!value.is_string()) {
            ctx.Error(engine::Str("the value of \"", key, "\" must be a string, found ", engine::JsonTypeName(value)));
            return false;
        }
        read.emplace(key, value.template get<std::string>());
    }
    out = std::move(read);
    return true;
}

}  // namespace

bool VoFieldTraits<bool>::Read(bool& out, const engine::Json& j, engine::ReadContext& ctx) {
    // The integer type is tested before the value is fetched; a 2, like any non-integer, goes on
    // to the engine's reader.
    if (j.is_number_integer() && (j.get<std::int64_t>() == 0 || j.get<std::int64_t>() == 1)) {
        out = j.get<std::int64_t>() == 1;
        return true;
    }
    return engine::FieldTraits<bool>::Read(out, j, ctx);
}

bool VoFieldTraits<LangText>::Read(LangText& out, const engine::Json& j, engine::ReadContext& ctx) {
    LangText::Map map;
    if (!ReadTextMap(map, j, ctx, "an object of language codes and texts")) return false;
    out = LangText(std::move(map));
    return true;
}

bool VoFieldTraits<std::map<std::string, std::string>>::Read(std::map<std::string, std::string>& out, const engine::Json& j,
                                                              engine::ReadContext& ctx) {
    return ReadTextMap(out, j, ctx, "an object of texts");
}

}  // namespace Qiro
