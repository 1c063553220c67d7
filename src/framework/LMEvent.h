#pragma once

namespace Lumo {

// Names of the escape-game layer's events, with their arguments by position.
struct LMEvent {
    static constexpr const char* GameTouchBan = "GameTouchBan";  // allowed (bool)
    static constexpr const char* GameOver = "GameOver";          // none
    static constexpr const char* PickUpItem = "PickUpItem";      // none
    static constexpr const char* BagAddItem = "BagAddItem";      // item id (int)
    static constexpr const char* BagDragItem = "BagDragItem";    // the dragged bag slot
    // step (int); or 0 (int, ignored) and the absolute stage index (int)
    static constexpr const char* ChangeStage = "ChangeStage";
    static constexpr const char* LevelWin = "LevelWin";          // none
    static constexpr const char* Achievement = "Achievement";    // none
    static constexpr const char* ShowRectADS = "ShowRectADS";    // none
    static constexpr const char* LMUI_GameUI_UpdateStageBtn = "LMUI_GameUI_UpdateStageBtn";  // stage index (int)
    // visible (bool), reason bit (int, LMHelpUtils' masks)
    static constexpr const char* LMUI_GameUI_VisbleStageBtnBox = "LMUI_GameUI_VisbleStageBtnBox";
    static constexpr const char* LMUI_GameUI_AddChild = "LMUI_GameUI_AddChild";        // the panel's view
    static constexpr const char* LMUI_GameUI_UpdateTipBtn = "LMUI_GameUI_UpdateTipBtn";  // none
    // item id (int); optionally consume (bool) and count (int, 1 when absent)
    static constexpr const char* UseItem = "UseItem";
    static constexpr const char* SelectItem = "SelectItem";            // slot index (int), item id (int)
    static constexpr const char* ClearSelectItem = "ClearSelectItem";  // none
    static constexpr const char* DeleteItem = "DeleteItem";            // none
    static constexpr const char* GameUICloseBtn = "GameUICloseBtn";    // show (bool), optionally the topmost mask
};

}  // namespace Lumo
