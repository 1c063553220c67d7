#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/PMSaveData.h"

namespace Qiro {

// The text of "PmData.Qiro": {"mPmDataDic": {key: [{"objName": .., "stateName": ..}, ..]}},
// compact.
class PMSaveDataJson {
public:
    static std::string Write(const PMSaveData& data);
    // Fills the data by key name; an entry that does not fit is a diagnostic naming `source`
    // and its path, and is left out. Nothing when the text is not a JSON object.
    static std::optional<PMSaveData> Read(std::string_view text, std::string_view source);
};

}  // namespace Qiro
