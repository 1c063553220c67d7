/*
 * Connects the HUD to the engine in two steps: the view's fields are registered by name, then the
 * UI id gets a factory that makes a controller for each entry.
 */
#include "panels/PanelsInstall.h"

#include "engine/Engine.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/LMUIConfig.h"
#include "panels/GameUI.h"
#include "panels/GameUICtrl.h"
#include "ui/NBUIPanels.h"

namespace Qiro {

void RegisterPanelsTypes() {
    // The flag lasts for the whole process, so installing on a second engine does not register the
    // type again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Get()
        .Component<GameUI>("GameUI")
        .Extends<Nimbo::NBUIBaseView>()
        .Field("SceneNameTxt", &GameUI::SceneNameTxt)
        .Field("LoadSceneTip", &GameUI::LoadSceneTip)
        .Field("HandImg", &GameUI::HandImg)
        .Field("SceneName", &GameUI::SceneName)
        .Field("SceneBtn", &GameUI::SceneBtn);
}

void InstallPanels(engine::Engine&) {
    RegisterPanelsTypes();
    Nimbo::NBUIPanels::SetFactory(Lumo::LMUIConfig::GameUI, [](const Nimbo::NBUIVo& entry) { return std::make_unique<GameUICtrl>(entry); });
}

}  // namespace Qiro
