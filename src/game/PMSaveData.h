#pragma once
#include <string>
#include <vector>

#include "game/TextKeyMap.h"

namespace Qiro {

// One recorded state machine: the path of its object and the state it last changed into.
struct PMSaveDataItem {
    std::string objName;
    std::string stateName;

    friend bool operator==(const PMSaveDataItem&, const PMSaveDataItem&) = default;
};

using PMSaveDataList = std::vector<PMSaveDataItem>;

// The saved states of the room scripts, stored in "PmData.Qiro": per scene (its build index
// as decimal text) and for the close-up view's objects ("FeatureTag"), the records in the
// order their objects were first recorded; keys in the order they were first added.
struct PMSaveData {
    TextKeyMap<PMSaveDataList> mPmDataDic;

    friend bool operator==(const PMSaveData&, const PMSaveData&) = default;
};

}  // namespace Qiro
