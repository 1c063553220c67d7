/*
 * Makes the panels known in two steps: type descriptions go into the type registry, then
 * NBUIPanels gets a controller factory for the HUD and one for the settings panel. InstallPanels
 * runs the type step first, so the views are registered before a factory can be asked for their
 * controllers. A process-wide flag lets the three registration helpers run once, however often
 * either entry point is called.
 */
#include "panels/PanelsInstall.h"

#include "engine/Engine.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/LMUIConfig.h"
#include "panels/GameMask.h"
#include "panels/GameUI.h"
#include "panels/GameUICtrl.h"
#include "panels/LMGameEnd.h"
#include "panels/LMTouchBan.h"
#include "panels/QUIActions.h"
#include "panels/SetUpPanel.h"
#include "panels/SetUpPanelCtrl.h"
#include "panels/UserXY.h"
#include "ui/NBUIPanels.h"

namespace Qiro {
namespace {

void RegisterViews(engine::TypeRegistry& registry) {
    // Each string is paired by hand with a member pointer, so renaming a C++ member leaves its
    // registered name as it was, while editing the string changes the name.
    registry.Component<GameUI>("GameUI")
        .Extends<Nimbo::NBUIBaseView>()
        .Field("TipBtn", &GameUI::TipBtn)
        .Field("MenuBtn", &GameUI::MenuBtn)
        .Field("StageBtnBox", &GameUI::StageBtnBox)
        .Field("PreStageBtn", &GameUI::PreStageBtn)
        .Field("NextStageBtn", &GameUI::NextStageBtn)
        .Field("SceneNameTxt", &GameUI::SceneNameTxt)
        .Field("CloseBtn", &GameUI::CloseBtn)
        .Field("LoadSceneTip", &GameUI::LoadSceneTip)
        .Field("HandImg", &GameUI::HandImg)
        .Field("SceneName", &GameUI::SceneName)
        .Field("SceneBtn", &GameUI::SceneBtn);
    // CloseView is not declared in SetUpPanel: the pointer names the member inherited from
    // NBUIBaseView.
    registry.Component<SetUpPanel>("SetUpPanel")
        .Extends<Nimbo::NBUIBaseView>()
        .Field("Box", &SetUpPanel::Box)
        .Field("SoundToggle", &SetUpPanel::SoundToggle)
        .Field("HomeBtn", &SetUpPanel::HomeBtn)
        .Field("AnswerBtn", &SetUpPanel::AnswerBtn)
        .Message("CloseView", &SetUpPanel::CloseView);
}

void RegisterLayers(engine::TypeRegistry& registry) {
    registry.Component<GameMask>("GameMask")
        .Field("isRayCast", &GameMask::isRayCast)
        .Message("Show", &GameMask::Show)
        .Message("Close", &GameMask::Close)
        .Message("CloseLayer", &GameMask::CloseLayer);
    registry.Component<UserXY>("UserXY")
        .Field("yhxy", &UserXY::yhxy)
        .Field("ysqx", &UserXY::ysqx)
        .Field("yhxyUrl", &UserXY::yhxyUrl)
        .Field("ysqxUrl", &UserXY::ysqxUrl)
        .Message("onAccept", &UserXY::onAccept)
        .Message("onRefuse", &UserXY::onRefuse)
        .Message("Click", &UserXY::Click)
        .Message("Close", &UserXY::Close)
        .Message("OpenPage", &UserXY::OpenPage);
}

void RegisterActions(engine::TypeRegistry& registry) {
    registry.Plain<QShowUI>("QShowUI");
    registry.Plain<QHideUI>("QHideUI");
    // The registered name leaves out the namespace, so Lumo and Qiro types share one set of names
    // here.
    registry.Plain<Lumo::LMTouchBan>("LMTouchBan").Field("IsGlobal", &Lumo::LMTouchBan::IsGlobal).Field("Ban", &Lumo::LMTouchBan::Ban);
    registry.Plain<Lumo::LMGameWin>("LMGameWin").Field("sprite", &Lumo::LMGameWin::sprite);
    registry.Plain<Lumo::LMGameLose>("LMGameLose").Field("sprite", &Lumo::LMGameLose::sprite);
}

}  // namespace

void RegisterPanelsTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the helpers run, so a call made during registration returns at once too.
    registered = true;
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    RegisterViews(registry);
    RegisterLayers(registry);
    RegisterActions(registry);
}

void InstallPanels(engine::Engine&) {
    RegisterPanelsTypes();
    // Unlike the types, the factories are set again on a repeated install. Each factory call makes
    // a new controller, which the caller owns.
    Nimbo::NBUIPanels::SetFactory(Lumo::LMUIConfig::GameUI, [](const Nimbo::NBUIVo& entry) { return std::make_unique<GameUICtrl>(entry); });
    Nimbo::NBUIPanels::SetFactory(Lumo::LMUIConfig::SetUpPanel,
                                  [](const Nimbo::NBUIVo& entry) { return std::make_unique<SetUpPanelCtrl>(entry); });
}

}  // namespace Qiro
