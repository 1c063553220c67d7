#pragma once

namespace Qiro {

// The game layer's constants: its events (with their arguments by position), the save
// files, and the names, paths, tags and layers the close-up view uses.
struct QConst {
    static constexpr const char* E_ShowDialog = "E_ShowDialog";            // dialog id (int)
    static constexpr const char* E_ShowDJFeature = "E_ShowDJFeature";      // item record (BagItemVo), selected (bool)
    static constexpr const char* E_UnSelectBagItem = "E_UnSelectBagItem";  // none
    static constexpr const char* E_ChangeScene = "E_ChangeScene";          // scene index (int), optionally a dialog id (int)
    static constexpr const char* E_SaveData = "E_SaveData";                // none
    static constexpr const char* E_DropItemGo = "E_DropItemGo";            // dropped data, the posting state action
    static constexpr const char* E_DialogOver = "E_DialogOver";            // none
    static constexpr const char* E_PushAnswer = "E_PushAnswer";            // answer step index (int)
    static constexpr const char* E_UpdateADCallBack = "E_UpdateADCallBack";  // reward callback or none, TipType
    static constexpr const char* E_PushGuide = "E_PushGuide";              // none
    // show (bool), label text, anchor object, scene index (int), SceneNameDir; or false alone
    static constexpr const char* E_LoadSceneTip = "E_LoadSceneTip";
    static constexpr const char* E_CutBgMusic = "E_CutBgMusic";  // target music (text), loop (bool), next music (text)
    static constexpr const char* E_UpdateStage = "E_UpdateStage";  // new stage index (int)

    static constexpr const char* O_PMSaveFilePath = "PmData";
    static constexpr const char* O_PMSaveFileDuffix = ".Qiro";
    static constexpr const char* O_PMSaveFileName = "PmData.Qiro";  // O_PMSaveFilePath + O_PMSaveFileDuffix
    static constexpr const char* O_GameSaveDataPath = "UserData.Qiro";
    static constexpr const char* O_DJFeatureRootPath = "ms_dj_feature_root";  // the close-up root object
    static constexpr const char* O_FeatureTemplatePath = "Prefabs/Feature/";  // templates of close-up views
    static constexpr const char* O_SortingLayerName = "QiroLayer";            // sorting layer of close-up objects
    static constexpr const char* O_FeatureTag = "FeatureTag";  // tag of close-up objects, key of their state records
    static constexpr const char* O_DialogRetract = "\u3000\u3000";  // first-line indent of dialog text
};

}  // namespace Qiro
