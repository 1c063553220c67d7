#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/GameSaveData.h"

namespace Qiro {

// The text of "UserData.Qiro": one compact JSON object whose keys are the record's fields
// in their order, nested records as objects, text-keyed maps as objects, lists as arrays,
// no Hanoi position as null.
class GameSaveDataJson {
public:
    static std::string Write(const GameSaveData& data);
    // Fills a zero record by key name. A key that is missing leaves its field at zero; a
    // value of the wrong kind is a diagnostic naming `source` and the key's path and leaves
    // the field at zero too. Nothing when the text is not a JSON object at all.
    static std::optional<GameSaveData> Read(std::string_view text, std::string_view source);
};

}  // namespace Qiro
