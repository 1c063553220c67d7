/*
 * Runs the HUD from two sides: bus events change what its view shows, and button taps go out as
 * bus events or direct calls. created registers the handlers and wires the buttons, and destoryed
 * undoes both. Two fields carry state between calls: m_VisbleTag holds the reasons to hide the
 * stage box, and sceneIndex holds the target that the last complete label message left for
 * OnClickScene.
 */
#include "panels/GameUICtrl.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "framework/LMEvent.h"
#include "framework/LMHelpUtils.h"
#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "framework/QConst.h"
#include "game/LevelManager.h"
#include "panels/GameMask.h"
#include "panels/GameUICloseBtnCtrl.h"
#include "panels/QAnswerEntry.h"

namespace Qiro {
namespace {

// Where the label stands around the hand and how the hand turns, per direction.
struct Placement {
    bool moveHand;  // the hand goes to the anchor itself
    engine::Vector3 label;
    float handAngle;
    engine::TextAnchor alignment;
};

// JudgeShowType picks a row by the numeric value of SceneNameDir, so the rows must stay in the
// enum's order; a new direction needs its row at the matching place.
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

// Puts the label's root on a room object, whose world position the HUD's canvas shares.
// NOTE: on a scene's first frame the canvas has not been fitted to the screen yet, and a
// position set before then lands in the wrong place; it is laid out first.
void PlaceOver(engine::RectTransform& tip, const engine::GameObject& anchor) {
    if (engine::Canvas* canvas = engine::Canvas::FindFor(tip.GetGameObject())) {
        if (engine::Canvas* root = canvas->GetRootCanvas()) root->UpdateLayout();
    }
    tip.SetPosition(anchor.GetTransform().GetPosition());
}

// Takes null so that callers can pass a template part that is not set without testing it first.
void SetShown(engine::Component* part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

}  // namespace

void GameUICtrl::created() {
    m_VisbleTag = 0;
    RegisterEvents();
    GameUI& view = *View();
    WireButtons(view);
    ShowLevelName();
    SetShown(view.LoadSceneTip.Get(), false);
    // The mask registry outlives scenes and may already hold layers, for which no new event would
    // come, so the button is set once by hand.
    UpdateCloseBtn();
}

// The bus handlers and button callbacks capture this, so they must be gone before the controller
// is.
void GameUICtrl::destoryed() {
    Lumo::LMHelpUtils::SetItemDragLayer(nullptr);
    if (GameUI* view = View()) UnwireButtons(*view);
    Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

// A message whose arguments cannot be read is dropped, and the starting values of the locals are
// then not used. The owner passed last is the key by which RemoveAllEvent finds these handlers
// again.
void GameUICtrl::RegisterEvents() {
    Nimbo::NBEventManager& events = Nimbo::NBEventManager::SP();
    using Lumo::LMEvent;
    events.AddEvent(
        LMEvent::LMUI_GameUI_UpdateStageBtn,
        [this](const std::string& tag, const Nimbo::NBEventArgs& args) {
            int position = -1;
            if (args.Read(tag, position)) UpdateStageBtn(position);
        },
        this);
    events.AddEvent(
        LMEvent::LMUI_GameUI_VisbleStageBtnBox,
        [this](const std::string& tag, const Nimbo::NBEventArgs& args) {
            bool visible = false;
            int reasons = 0;
            if (args.Read(tag, visible, reasons)) VisbleStageBtnBox(visible, reasons);
        },
        this);
    events.AddEvent(
        LMEvent::LMUI_GameUI_AddChild,
        [this](const std::string& tag, const Nimbo::NBEventArgs& args) {
            Nimbo::NBUIBaseView* view = nullptr;
            // AddChild takes a reference, so a null view has to be stopped here.
            if (args.Read(tag, view) && view) AddChild(*view);
        },
        this);
    events.AddEvent(
        LMEvent::GameTouchBan,
        [this](const std::string& tag, const Nimbo::NBEventArgs& args) {
            bool allowed = true;
            if (args.Read(tag, allowed)) TouchBan(allowed);
        },
        this);
    // The arguments are passed on whole because their number differs between showing and hiding
    // the label.
    events.AddEvent(
        QConst::E_LoadSceneTip, [this](const std::string&, const Nimbo::NBEventArgs& args) { LoadSceneTipFunc(args); }, this);
    // The event's own flag is ignored: with one layer open it is false, yet the close button must
    // show, so UpdateCloseBtn asks the registry for the count.
    events.AddEvent(
        LMEvent::GameUICloseBtn, [this](const std::string&, const Nimbo::NBEventArgs&) { UpdateCloseBtn(); }, this);
}

// Each connection is made under this as owner; a button connected here must also be listed in
// UnwireButtons.
void GameUICtrl::WireButtons(GameUI& view) {
    if (Nimbo::NBButtonScale* previous = view.PreStageBtn.Get()) previous->onClick.Connect([this] { OnClickPreStage(); }, this);
    if (Nimbo::NBButtonScale* next = view.NextStageBtn.Get()) next->onClick.Connect([this] { OnClickNextStage(); }, this);
    if (engine::Button* tip = view.TipBtn.Get()) tip->OnClick().Connect([this] { OnClickTip(); }, this);
    if (engine::Button* menu = view.MenuBtn.Get()) menu->OnClick().Connect([this] { OnClickMenu(); }, this);
    if (engine::Button* scene = view.SceneBtn.Get()) scene->OnClick().Connect([this] { OnClickScene(); }, this);
    if (engine::Button* close = view.CloseBtn.Get()) close->OnClick().Connect([this] { OnClickClose(); }, this);
}

void GameUICtrl::UnwireButtons(GameUI& view) {
    if (Nimbo::NBButtonScale* previous = view.PreStageBtn.Get()) previous->onClick.DisconnectOwner(this);
    if (Nimbo::NBButtonScale* next = view.NextStageBtn.Get()) next->onClick.DisconnectOwner(this);
    for (engine::Button* button : {view.TipBtn.Get(), view.MenuBtn.Get(), view.SceneBtn.Get(), view.CloseBtn.Get()}) {
        if (button) button->OnClick().DisconnectOwner(this);
    }
}

void GameUICtrl::ShowLevelName() const {
    engine::Text* name = View()->SceneNameTxt.Get();
    const LevelVo* level = LevelManager::SP().CurLevelVo();
    // With no current level the text is emptied, so the template's own text does not stay on
    // screen.
    if (name) name->SetText(level ? level->GetLang(Lumo::LMHelpUtils::SystemLanguage()) : std::string());
}

void GameUICtrl::UpdateStageBtn(int position) {
    GameUI* view = View();
    if (!view) return;
    // Position 0 shows only the next button, 1 shows both, 2 shows only the previous one, and -1
    // is not known and shows neither.
    const bool known = position >= 0 && position <= 2;
    SetShown(view->PreStageBtn.Get(), known && position != 0);
    SetShown(view->NextStageBtn.Get(), known && position != 2);
}

void GameUICtrl::VisbleStageBtnBox(bool visible, int reasons) {
    // Each bit is a separate reason to hide, so one sender cannot reveal the box while another
    // still wants it hidden. From 0, hiding with 1 and then 2 gives 3; showing with 1 leaves 2,
    // still hidden; showing with 2 gives 0 and the box appears.
    m_VisbleTag = visible ? m_VisbleTag & ~reasons : m_VisbleTag | reasons;
    GameUI* view = View();
    if (engine::GameObject* box = view ? view->StageBtnBox.Get() : nullptr) box->SetActive(m_VisbleTag == 0);
}

void GameUICtrl::AddChild(Nimbo::NBUIBaseView& panel) {
    if (GameUI* view = View()) panel.GetTransform().SetParent(&view->GetTransform(), false);
}

// True means that taps are allowed, despite the method's name. Only the two stage buttons are
// affected; the tip, menu, scene and close buttons are left alone.
void GameUICtrl::TouchBan(bool allowed) {
    GameUI* view = View();
    if (!view) return;
    for (Nimbo::NBButtonScale* button : {view->PreStageBtn.Get(), view->NextStageBtn.Get()}) {
        if (button) button->SetInteractable(allowed);
    }
}

void GameUICtrl::ChangeStage(int step) {
    // The reason is set before the event goes out, so that nothing done in answer to the event can
    // clear the bit too early. It stays set until a visible message with the same bit arrives or
    // created runs again.
    VisbleStageBtnBox(false, Lumo::LMHelpUtils::StageVisbleBox_Switch_Mask);
    Nimbo::NBEventManager::SP().ExecuteEvent(Lumo::LMEvent::ChangeStage, {step});
}

void GameUICtrl::OnClickTip() { QAnswerEntry::Open(); }

void GameUICtrl::OnClickMenu() {
    Nimbo::NBEventManager& events = Nimbo::NBEventManager::SP();
    events.ExecuteEvent(Nimbo::NBUIEvent::UIShow, {Lumo::LMUIConfig::SetUpPanel});
    events.ExecuteEvent(QConst::E_UnSelectBagItem);
}

void GameUICtrl::UpdateCloseBtn() {
    if (GameUI* view = View()) SetShown(view->CloseBtn.Get(), GameUICloseBtnCtrl::SP().Count() > 0);
}

// Closes one layer per tap. The mask's OnDisable then updates the registry, whose event leads back
// to UpdateCloseBtn, so the button needs no handling here.
void GameUICtrl::OnClickClose() {
    if (GameMask* top = GameUICloseBtnCtrl::SP().Topmost()) top->CloseLayer();
}

void GameUICtrl::LoadSceneTipFunc(const Nimbo::NBEventArgs& args) {
    GameUI* view = View();
    bool show = false;
    // Reads the flag alone first, since a message that hides the label need carry nothing more.
    if (!view || !args.Read(QConst::E_LoadSceneTip, show)) return;
    engine::RectTransform* tip = view->LoadSceneTip.Get();
    SetShown(tip, show);
    if (!show) return;
    std::string label;
    engine::GameObject* anchor = nullptr;
    int scene = 0;
    SceneNameDir dir = SceneNameDir::RightTop;
    // If the longer read fails, the text, the place and sceneIndex keep their earlier values.
    if (!args.Read(QConst::E_LoadSceneTip, show, label, anchor, scene, dir)) return;
    if (engine::Text* text = view->SceneName.Get()) text->SetText(label);
    if (tip && anchor) PlaceOver(*tip, *anchor);
    sceneIndex = scene;
    JudgeShowType(dir);
}

void GameUICtrl::JudgeShowType(SceneNameDir dir) {
    const auto index = static_cast<std::size_t>(dir);
    GameUI* view = View();
    // A negative direction becomes a huge unsigned index, so this one upper bound rejects both
    // ends.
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
    // The plate gets the same local position as the text, so the area to tap stays under the
    // words. For Top both go to (0, -100, 0) and the hand's angle is 0.
    if (engine::Button* plate = view->SceneBtn.Get()) plate->GetTransform().SetLocalPosition(placement.label);
}

void GameUICtrl::OnClickScene() {
    // A negative sceneIndex marks a label that leads nowhere, and its tap is ignored.
    if (sceneIndex >= 0) Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_ChangeScene, {sceneIndex});
}

}  // namespace Qiro
