#include "engine/bridge/BridgeModule.h"

#include <cassert>

#include "engine/bridge/DesktopJavaLang.h"
#include "engine/bridge/NativeDialogPlugin.h"
#include "engine/bridge/SdkPlugin.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
BridgeModule* g_CurrentBridgeModule = nullptr;
}  // namespace

BridgeModule::BridgeModule(Runtime& runtime, RenderSystem* renderer)
    : m_Runtime(runtime),
      m_Renderer(renderer),
      m_Dialogs(std::make_shared<DesktopDialogPlugin>(m_Bridge)),
      m_Presenter(*m_Dialogs),
      m_Sdk(std::make_shared<DesktopSdkPlugin>(runtime.GetSettings().persistentDataPath)),
      m_AdPresenter(*m_Sdk) {
    // The global pointer has room for one module, so a second may be made only after the first is
    // destroyed.
    assert(!g_CurrentBridgeModule && "one bridge module per runtime");
    g_CurrentBridgeModule = this;
    m_Bridge.RegisterClass(NativeDialogPlugin::kClassName, m_Dialogs);
    m_Bridge.RegisterClass(SdkPlugin::kEntryClass, m_Sdk);
    RegisterJavaLangStandIns(m_Bridge);
    // Made current only after the classes are registered, so code that finds the bridge here also
    // finds them.
    JavaBridge::SetCurrent(&m_Bridge);
    m_Runtime.SetFrameStep(FrameStage::Platform, this);
    if (m_Renderer) m_Renderer->AddSource(this);
}

BridgeModule::~BridgeModule() {
    if (m_Renderer) m_Renderer->RemoveSource(this);
    m_Runtime.SetFrameStep(FrameStage::Platform, nullptr);
    // Cleared only if it is still this module's bridge; one that was made current later stays.
    if (JavaBridge::Current() == &m_Bridge) JavaBridge::SetCurrent(nullptr);
    g_CurrentBridgeModule = nullptr;
}

BridgeModule* BridgeModule::Current() { return g_CurrentBridgeModule; }

void BridgeModule::SetAsksBeforeLeaving(bool ask) {
    if (!ask) {
        m_Sdk->SetLeaveGame({});
        return;
    }
    // One question at a time: a second back key while it is open changes nothing.
    m_Sdk->SetLeaveGame([weakDialogs = std::weak_ptr<DesktopDialogPlugin>(m_Dialogs), asking = std::make_shared<bool>(false)] {
        const std::shared_ptr<DesktopDialogPlugin> dialogs = weakDialogs.lock();
        if (!dialogs || *asking) return;
        *asking = true;
        dialogs->OpenOwn("Escape", "Leave the game?", "No", "Yes", [asking](bool leave) {
            *asking = false;
            if (leave) Application::Quit();
        });
    });
}

std::string_view BridgeModule::CoveringView() const {
    // Drawn in this order, so the ad is the top one when both are open.
    if (m_Sdk->GetFullScreen()) return "the full-screen ad";
    if (m_Dialogs->GetTop()) return "the dialog box";
    // Banners do not count, as they cover only part of the screen.
    return {};
}

void BridgeModule::RunFrameStep() {
    const ScreenState& screen = m_Runtime.GetScreen();
    InputState& input = m_Runtime.GetInput();
    m_Sdk->DeliverCallbacks();
    // The ad is drawn above the dialog box, so it takes its input first and the box gets what is
    // left.
    m_AdPresenter.HandleInput(input, screen.width, screen.height);
    m_Presenter.HandleInput(input, screen.width, screen.height);
    // Ads run in real time: a paused game (time scale 0) does not stop a video.
    m_Sdk->Advance(m_Runtime.GetTime().unscaledDeltaTime);
    // Last, so that messages sent while the input was handled above go out in this same step.
    m_Bridge.DeliverMessages();
}

void BridgeModule::EmitDraws(DrawList& list, const Camera* camera, int) {
    // Only the pass without a camera draws these; otherwise they would be added again for each
    // camera.
    if (camera) return;
    m_AdPresenter.DrawBanners(list);
    m_Presenter.EmitDraws(list);
    m_AdPresenter.DrawFullScreen(list);
}

}  // namespace engine
