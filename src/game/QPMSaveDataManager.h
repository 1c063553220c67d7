#pragma once
#include <string>
#include <string_view>

#include "game/PMSaveData.h"

namespace Qiro {

// Owner of the room scripts' saved states: reads "PmData.Qiro" at creation, records the
// state changes of persisted machines in memory, and writes the whole data at the write
// points (the app going to the background, the bag's changes). Records are kept per scene,
// by the build index of the scene the machine's object belongs to, and for the close-up
// view's objects under "FeatureTag", whatever the scene.
//
// Records of objects that no longer exist stay in the data untouched. A file that does not
// hold the saved states is moved aside and the data starts empty. Main thread only.
class QPMSaveDataManager {
public:
    QPMSaveDataManager();

    void ReadPmDataFromFile();
    // False when the file could not be written (the previous one is unchanged).
    bool WritePmDataToFile();

    // Selects the list of the active scene; true when that scene has records.
    bool UpdatePmDataList();
    // Selects the list of the scene with that build index.
    bool UpdatePmDataList(int sceneBuildIndex);

    // The state recorded for an object of the scene with that build index; "" when none.
    const std::string& GetSaveState(std::string_view objName, int sceneBuildIndex);
    // The state recorded for a close-up object; "" when none. Adds the "FeatureTag" list
    // when it is missing.
    const std::string& GetFeatureState(std::string_view objName);
    void UpdateObjState(std::string_view objName, std::string_view stateName, int sceneBuildIndex);
    void UpdateFeatureObjState(std::string_view objName, std::string_view stateName);

    // Overwrites the state of the first record of `objName`, else appends `item`.
    static void AddPMDataItemToList(std::string_view objName, std::string_view stateName, PMSaveDataItem item,
                                    PMSaveDataList& dataList);
    static const std::string& GetStateNameByObjName(std::string_view objName, const PMSaveDataList& list);

    // Forgets every record and writes the emptied file at once.
    void ResetProgress();

    const PMSaveData& GetData() const { return mPMSaveData; }
    // The decimal build index of the scene whose list is selected.
    const std::string& GetSceneIndex() const { return sceneIndex; }
    const std::string& GetFileName() const { return mFileName; }

private:
    // The records of the selected scene; an empty list until its first record is made.
    const PMSaveDataList& CurrentList() const;
    PMSaveDataList& FeatureList();

    std::string mFileName;
    PMSaveData mPMSaveData;
    std::string sceneIndex;
};

}  // namespace Qiro
