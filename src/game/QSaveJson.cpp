/*
 * Turns save text into a JSON object or nothing, and JSON back into text for writing.
 */
#include "game/QSaveJson.h"

#include "engine/core/Log.h"

namespace Qiro {

std::optional<engine::Json> QSaveJson::ParseObject(std::string_view text, std::string_view source, std::string_view what) {
    std::optional<engine::Json> json = engine::ParseJson(text, source);
    if (json && !json->is_object()) {
        engine::Log::Warning(engine::Str(source, ": holds ", engine::JsonTypeName(*json), ", not ", what));
        return std::nullopt;
    }
    return json;
}

// Indent -1 keeps everything on one line; the default error handler would throw on bad UTF-8.
std::string QSaveJson::Dump(const engine::Json& json) { return json.dump(-1, ' ', false, engine::Json::error_handler_t::replace); }

}  // namespace Qiro
