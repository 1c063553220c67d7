#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "ui/NBButtonScale.h"
#include "ui/NBUIBaseView.h"

namespace Qiro {

// The HUD's view (UI id 1): its parts, set in its template. The level's name; the tip and
// menu buttons; the stage box with the previous and next stage buttons; the close button
// of the open mask layers; and the scene label: a group (LoadSceneTip) with the pointing
// hand, the label's text and the button that leads to the scene. The button is the
// label's plate: it stands where the text stands.
class GameUI : public Nimbo::NBUIBaseView {
public:
    engine::Ref<engine::Button> TipBtn;
    engine::Ref<engine::Button> MenuBtn;
    engine::Ref<engine::GameObject> StageBtnBox;
    engine::Ref<Nimbo::NBButtonScale> PreStageBtn;
    engine::Ref<Nimbo::NBButtonScale> NextStageBtn;
    engine::Ref<engine::Text> SceneNameTxt;
    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::RectTransform> LoadSceneTip;
    engine::Ref<engine::Image> HandImg;
    engine::Ref<engine::Text> SceneName;
    engine::Ref<engine::Button> SceneBtn;
};

}  // namespace Qiro
