#pragma once

namespace Qiro {

// Names of the game layer's events, with their arguments by position.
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
};

}  // namespace Qiro
