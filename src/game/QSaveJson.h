#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/Json.h"

namespace Qiro {

// The JSON form both save files share: one object, written compactly (invalid UTF-8 in a
// text is replaced rather than failing the save).
class QSaveJson {
public:
    // The object of a save file's text; nothing, with a diagnostic naming `source`, when the
    // text does not parse or is not an object (`what` says what it should hold).
    static std::optional<engine::Json> ParseObject(std::string_view text, std::string_view source, std::string_view what);
    static std::string Dump(const engine::Json& json);
};

}  // namespace Qiro
