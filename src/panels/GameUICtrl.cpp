#include "panels/GameUICtrl.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "framework/LMHelpUtils.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "game/LevelManager.h"

namespace Qiro {
namespace {

// Where the label stands around the hand and how the hand turns, per direction.
struct Placement {
    bool moveHand;  // the hand goes to the anchor itself
    engine::Vector3 label;
    float handAngle;
    engine::TextAnchor alignment;
};

constexpr Placement kPlacements[] = {
    {false, {-260, -19, 0}, -45, engine::TextAnchor::MiddleRight},  // RightTop
    {false, {260, -19, 0}, 45, engine::TextAnchor::MiddleLeft},     // LeftTop
    {false, {-260, 130, 0}, -135, engine::TextAnchor::MiddleRight}, // RightBottom
    {false, {260, 130, 0}, 135, engine::TextAnchor::MiddleLeft},    // LeftBottom
    {false, {0, -100, 0}, 0, engine::TextAnchor::MiddleCenter},     // Top
    {false, {0, 180, 0}, 180, engine::TextAnchor::MiddleCenter},    // Bottom
    {true, {260, 40, 0}, 90, engine::TextAnchor::MiddleLeft},       // Left
    {true, {-260, 40, 0}, -90, engine::TextAnchor::MiddleRight},    // Right
};

// Puts the label's root on a room object, whose world position the HUD's canvas shares. NOTE: on a scene's first frame the canvas has not been
// fitted to the screen yet, and a position set before then lands in the wrong place; it
// is laid out first.
void PlaceOver(engine::RectTransform& tip, const engine::GameObject& anchor) {
    if (engine::Canvas* canvas = engine::Canvas::FindFor(tip.GetGameObject())) {
        if (engine::Canvas* root = canvas->GetRootCanvas()) root->UpdateLayout();
    }
    tip.SetPosition(anchor.GetTransform().GetPosition());
}

}  // namespace

void GameUICtrl::created() {
    Nimbo::NBEventManager::SP().AddEvent(
        QConst::E_LoadSceneTip, [this](const std::string&, const Nimbo::NBEventArgs& args) { LoadSceneTipFunc(args); }, this);
    GameUI* view = View();
    if (engine::Button* button = view->SceneBtn.Get()) button->OnClick().Connect([this] { OnClickScene(); }, this);
    ShowLevelName();
    if (engine::RectTransform* tip = view->LoadSceneTip.Get()) tip->GetGameObject().SetActive(false);
}

void GameUICtrl::destoryed() {
    Lumo::LMHelpUtils::SetItemDragLayer(nullptr);
    if (GameUI* view = View()) {
        if (engine::Button* button = view->SceneBtn.Get()) button->OnClick().DisconnectOwner(this);
    }
    Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void GameUICtrl::ShowLevelName() const {
    engine::Text* name = View()->SceneNameTxt.Get();
    const LevelVo* level = LevelManager::SP().CurLevelVo();
    if (name) name->SetText(level ? level->GetLang(Lumo::LMHelpUtils::SystemLanguage()) : std::string());
}

void GameUICtrl::LoadSceneTipFunc(const Nimbo::NBEventArgs& args) {
    GameUI* view = View();
    bool show = false;
    if (!view || !args.Read(QConst::E_LoadSceneTip, show)) return;
    engine::RectTransform* tip = view->LoadSceneTip.Get();
    if (tip) tip->GetGameObject().SetActive(show);
    if (!show) return;
    std::string label;
    engine::GameObject* anchor = nullptr;
    int scene = 0;
    SceneNameDir dir = SceneNameDir::RightTop;
    if (!args.Read(QConst::E_LoadSceneTip, show, label, anchor, scene, dir)) return;
    if (engine::Text* text = view->SceneName.Get()) text->SetText(label);
    if (tip && anchor) PlaceOver(*tip, *anchor);
    sceneIndex = scene;
    JudgeShowType(dir);
}

void GameUICtrl::JudgeShowType(SceneNameDir dir) {
    const auto index = static_cast<std::size_t>(dir);
    GameUI* view = View();
    if (!view || index >= std::size(kPlacements)) return;
    const Placement& placement = kPlacements[index];
    if (engine::Image* hand = view->HandImg.Get()) {
        if (placement.moveHand) hand->GetTransform().SetLocalPosition({0, 0, 0});
        hand->GetTransform().SetLocalEulerAngles({0, 0, placement.handAngle});
    }
    if (engine::Text* text = view->SceneName.Get()) {
        text->GetTransform().SetLocalPosition(placement.label);
        text->SetAlignment(placement.alignment);
    }
    if (engine::Button* plate = view->SceneBtn.Get()) plate->GetTransform().SetLocalPosition(placement.label);
}

void GameUICtrl::OnClickScene() {
    if (sceneIndex >= 0) Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_ChangeScene, {sceneIndex});
}

}  // namespace Qiro
