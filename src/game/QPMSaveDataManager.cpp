/*
 * Keeps lists of object names and state names, one list per scene plus a shared one for close-up
 * objects, and finds a state by a linear search for the name. The scene methods work through
 * sceneIndex, the key of the selected list, which they switch when another scene is asked for.
 * Updates change memory alone; the file is written by WritePmDataToFile, which ResetProgress also
 * calls.
 */
#include "game/QPMSaveDataManager.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Log.h"
#include "framework/NBSaveData.h"
#include "framework/QConst.h"
#include "game/PMSaveDataJson.h"

namespace Qiro {
namespace {

// Being static, the empty text can be returned by reference when nothing is found.
const std::string& NoState() {
    static const std::string none;
    return none;
}

const PMSaveDataList& NoRecords() {
    static const PMSaveDataList none;
    return none;
}

}  // namespace

QPMSaveDataManager::QPMSaveDataManager() {
    ReadPmDataFromFile();
    // Called for the selection it makes; whether the active scene has records does not matter
    // here.
    UpdatePmDataList();
}

void QPMSaveDataManager::ReadPmDataFromFile() {
    // Set before the early return, because WritePmDataToFile needs the name even when no file
    // exists yet.
    mFileName = QConst::O_PMSaveFileName;
    Nimbo::NBSaveData& files = Nimbo::NBSaveData::SP();
    if (!files.isExists(mFileName)) return;
    const std::string text = files.ReadData(mFileName);
    std::optional<PMSaveData> read = text.empty() ? std::nullopt : PMSaveDataJson::Read(text, mFileName);
    if (!read) {
        Nimbo::NBSaveData::SP().KeepAside(mFileName, "holds no record the game can read");
        mPMSaveData = {};
        return;
    }
    mPMSaveData = std::move(*read);
}

bool QPMSaveDataManager::WritePmDataToFile() {
    return Nimbo::NBSaveData::SP().WriteData(mFileName, PMSaveDataJson::Write(mPMSaveData));
}

bool QPMSaveDataManager::UpdatePmDataList() { return UpdatePmDataList(engine::SceneManager::GetActiveScene().GetBuildIndex()); }

bool QPMSaveDataManager::UpdatePmDataList(int sceneBuildIndex) {
    // The selection moves even when the scene has no records and the result is false.
    sceneIndex = std::to_string(sceneBuildIndex);
    return mPMSaveData.mPmDataDic.Contains(sceneIndex);
}

const PMSaveDataList& QPMSaveDataManager::CurrentList() const {
    const PMSaveDataList* list = mPMSaveData.mPmDataDic.Find(sceneIndex);
    return list ? *list : NoRecords();
}

PMSaveDataList& QPMSaveDataManager::FeatureList() {
    if (PMSaveDataList* list = mPMSaveData.mPmDataDic.Find(QConst::O_FeatureTag)) return *list;
    // Set returns the list inside the map, so the caller's additions land in the saved data.
    return mPMSaveData.mPmDataDic.Set(QConst::O_FeatureTag, {});
}

const std::string& QPMSaveDataManager::GetSaveState(std::string_view objName, int sceneBuildIndex) {
    if (sceneIndex != std::to_string(sceneBuildIndex)) UpdatePmDataList(sceneBuildIndex);
    return GetStateNameByObjName(objName, CurrentList());
}

const std::string& QPMSaveDataManager::GetFeatureState(std::string_view objName) {
    return GetStateNameByObjName(objName, FeatureList());
}

void QPMSaveDataManager::UpdateObjState(std::string_view objName, std::string_view stateName, int sceneBuildIndex) {
    PMSaveDataItem item{std::string(objName), std::string(stateName)};
    if (UpdatePmDataList(sceneBuildIndex)) {
        // Find cannot return null here, as UpdatePmDataList has just found this same key.
        AddPMDataItemToList(objName, stateName, std::move(item), *mPMSaveData.mPmDataDic.Find(sceneIndex));
        return;
    }
    // The first record of a scene creates its list: for build index 3, key "3" with this one item.
    mPMSaveData.mPmDataDic.Set(sceneIndex, {std::move(item)});
}

void QPMSaveDataManager::UpdateFeatureObjState(std::string_view objName, std::string_view stateName) {
    AddPMDataItemToList(objName, stateName, {std::string(objName), std::string(stateName)}, FeatureList());
}

void QPMSaveDataManager::AddPMDataItemToList(std::string_view objName, std::string_view stateName, PMSaveDataItem item,
                                             PMSaveDataList& dataList) {
    // Stops at the first match, the same record GetStateNameByObjName reads, so an update is what
    // the next look-up returns.
    for (PMSaveDataItem& existing : dataList) {
        if (existing.objName == objName) {
            existing.stateName = stateName;
            return;
        }
    }
    dataList.push_back(std::move(item));
}

const std::string& QPMSaveDataManager::GetStateNameByObjName(std::string_view objName, const PMSaveDataList& list) {
    for (const PMSaveDataItem& item : list) {
        if (item.objName == objName) return item.stateName;
    }
    return NoState();
}

void QPMSaveDataManager::ResetProgress() {
    // The close-up list goes too; sceneIndex stays selected, and look-ups give the empty state
    // until something is recorded again.
    mPMSaveData.mPmDataDic.Clear();
    WritePmDataToFile();
}

}  // namespace Qiro
