#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/serial/TypeRegistry.h"
#include "EscapeSystem.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIVo.h"
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "ui/NBUICtrlTemplate.h"
#include "ui/NBUIMananger.h"
#include "ui/UIInstall.h"

namespace ui_testing {

// The view class of the fixture panels.
class TestPanelView : public Nimbo::NBUIBaseView {};

inline void RegisterTestTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Get().Component<TestPanelView>("TestPanelView");
}

// A panel controller that records its notifications.
class RecordingCtrl : public Nimbo::NBUICtrlTemplate<TestPanelView> {
public:
    using NBUICtrlTemplate::NBUICtrlTemplate;
    std::vector<std::string> calls;
    // The name of the view destoryed() saw last ("" for none).
    std::string viewSeenByDestoryed;
    // Whether the view's object was still active when hided() ran last.
    bool viewActiveInHided = false;

    void created() override { calls.push_back("created"); }
    void destoryed() override {
        calls.push_back("destoryed");
        viewSeenByDestoryed = View() ? View()->GetGameObject().GetName() : "";
    }
    void showed() override { calls.push_back("showed"); }
    void hided() override {
        calls.push_back("hided");
        viewActiveInHided = View() && View()->GetGameObject().IsActiveSelf();
    }
};

// The whole system, with the types of the fixture.
inline void InstallUIForTests(engine::Engine& engine) {
    RegisterTestTypes();
    escape_system::InstallEscapeSystem(engine);
}

inline testing_support::HarnessOptions UiOptions(std::string scene = "Main") {
    testing_support::HarnessOptions options;
    options.content = testing_support::FixtureContent("ui-basic");
    options.scene = std::move(scene);
    options.install = InstallUIForTests;
    return options;
}

// Registers a recording controller for a panel whose view template is UI/<url>.
inline RecordingCtrl& RegisterPanel(int uiid, std::string url, int order) {
    auto ctrl = std::make_unique<RecordingCtrl>(Nimbo::NBUIVo::Create(uiid, std::move(url), order, false));
    RecordingCtrl& ref = *ctrl;
    Nimbo::NBUIMananger::SP().RegisterUICtrl(uiid, std::move(ctrl));
    return ref;
}

inline void Post(const char* tag, int uiid) { Nimbo::NBEventManager::SP().ExecuteEvent(tag, {uiid}); }

inline const engine::DrawList& DrawListOf(testing_support::Harness& harness) {
    return harness.Engine().GetModule<engine::RenderSystem>()->GetDrawList();
}

}  // namespace ui_testing
