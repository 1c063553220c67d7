#include "engine/bridge/BridgeModule.h"

#include <cassert>

#include "engine/bridge/NativeDialogPlugin.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
BridgeModule* g_Current = nullptr;
}  // namespace

BridgeModule::BridgeModule(Runtime& runtime, RenderSystem* renderer)
    : m_Runtime(runtime),
      m_Renderer(renderer),
      m_Dialogs(std::make_shared<DesktopDialogPlugin>(m_Bridge)),
      m_Presenter(*m_Dialogs) {
    assert(!g_Current && "one bridge module per runtime");
    g_Current = this;
    m_Bridge.RegisterClass(NativeDialogPlugin::kClassName, m_Dialogs);
    JavaBridge::SetCurrent(&m_Bridge);
    m_Runtime.SetFrameStep(FrameStage::Platform, this);
    if (m_Renderer) m_Renderer->AddSource(this);
}

BridgeModule::~BridgeModule() {
    if (m_Renderer) m_Renderer->RemoveSource(this);
    m_Runtime.SetFrameStep(FrameStage::Platform, nullptr);
    if (JavaBridge::Current() == &m_Bridge) JavaBridge::SetCurrent(nullptr);
    g_Current = nullptr;
}

BridgeModule* BridgeModule::Current() { return g_Current; }

void BridgeModule::RunFrameStep() {
    const ScreenState& screen = m_Runtime.GetScreen();
    m_Presenter.HandleInput(m_Runtime.GetInput(), screen.width, screen.height);
    m_Bridge.DeliverMessages();
}

void BridgeModule::EmitDraws(DrawList& list, const Camera* camera, int) {
    if (!camera) m_Presenter.EmitDraws(list);
}

}  // namespace engine
