#pragma once
#include "framework/NBEventArgs.h"
#include "game/SceneNameDir.h"
#include "panels/GameUI.h"
#include "ui/NBUICtrlTemplate.h"

namespace Qiro {

// The HUD's controller: shows the current level's name, and the scene label that a room
// points an exit out with ("E_LoadSceneTip": the label's text, the exit's anchor, the
// level it leads to and where the label stands); a tap on the label changes to that
// level. The label hides on "E_LoadSceneTip" with false.
// The HUD's other parts (stage buttons, tip and menu) are not built yet.
class GameUICtrl : public Nimbo::NBUICtrlTemplate<GameUI> {
public:
    using NBUICtrlTemplate::NBUICtrlTemplate;

    void created() override;
    void destoryed() override;

    void LoadSceneTipFunc(const Nimbo::NBEventArgs& args);
    // Places the label and turns the hand for `dir`; any other value changes nothing.
    void JudgeShowType(SceneNameDir dir);
    void OnClickScene();

    int SceneIndex() const { return sceneIndex; }

private:
    void ShowLevelName() const;

    int sceneIndex = 0;
};

}  // namespace Qiro
