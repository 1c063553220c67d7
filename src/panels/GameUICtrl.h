#pragma once
#include "framework/NBEventArgs.h"
#include "game/SceneNameDir.h"
#include "panels/GameUI.h"
#include "ui/NBUICtrlTemplate.h"

namespace Nimbo {
class NBUIBaseView;
}

namespace Qiro {

// The HUD's controller (UI id 1). While its view is up it shows the current level's name,
// and reacts to the bus:
// - "LMUI_GameUI_UpdateStageBtn" (the stage's position: -1 alone, 0 first, 1 middle,
//   2 last) shows the previous and next stage buttons that fit;
// - "LMUI_GameUI_VisbleStageBtnBox" (visible, reason bits) clears or sets reasons to hide
//   the stage box, which shows only while no reason is set (a stage switch sets bit 1 at
//   the click, the room's camera actions bit 2);
// - "GameTouchBan" (allowed) makes the stage buttons take clicks or not;
// - "LMUI_GameUI_AddChild" adopts a panel's view (the settings, the answer) under the HUD;
// - "E_LoadSceneTip" shows the scene label at an exit (its text, anchor, level and where
//   the label stands) or, with false, hides it;
// - "GameUICloseBtn": the close button shows while one or more mask layers are open and
//   closes the topmost one when tapped.
// Its buttons: the stages ("ChangeStage" -1 or +1), the tip (the answer, by video the
// first time), the menu (the settings panel, UI id 7) and the label (to its level).
class GameUICtrl : public Nimbo::NBUICtrlTemplate<GameUI> {
public:
    using NBUICtrlTemplate::NBUICtrlTemplate;

    void created() override;
    void destoryed() override;

    // Any position other than 0, 1 or 2 hides both buttons.
    void UpdateStageBtn(int position);
    void VisbleStageBtnBox(bool visible, int reasons);
    void AddChild(Nimbo::NBUIBaseView& view);
    void TouchBan(bool allowed);
    void LoadSceneTipFunc(const Nimbo::NBEventArgs& args);
    // Places the label and turns the hand for `dir`; any other value changes nothing.
    void JudgeShowType(SceneNameDir dir);
    void UpdateCloseBtn();

    void OnClickPreStage() { ChangeStage(-1); }
    void OnClickNextStage() { ChangeStage(1); }
    void OnClickTip();
    void OnClickMenu();
    void OnClickScene();
    void OnClickClose();

    int VisbleTag() const { return m_VisbleTag; }
    int SceneIndex() const { return sceneIndex; }

private:
    void RegisterEvents();
    void WireButtons(GameUI& view);
    void UnwireButtons(GameUI& view);
    void ChangeStage(int step);
    void ShowLevelName() const;

    int m_VisbleTag = 0;
    int sceneIndex = 0;
};

}  // namespace Qiro
