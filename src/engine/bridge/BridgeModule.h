#pragma once
#include <memory>

#include "engine/EngineModule.h"
#include "engine/bridge/DesktopDialogPlugin.h"
#include "engine/bridge/DesktopJavaBridge.h"
#include "engine/bridge/DialogBoxPresenter.h"
#include "engine/core/FrameStage.h"
#include "engine/render/IDrawSource.h"

namespace engine {

class RenderSystem;
class Runtime;

// The Java bridge of a runtime: the desktop bridge with its plug-in stand-ins (the native
// dialog), made current while the module lives. In the frame's platform step the open
// dialog box takes its input, then the messages the Java side sent are delivered; in the
// overlay pass the box is drawn over everything.
class BridgeModule final : public EngineModule, public IFrameStep, public IDrawSource {
public:
    // `renderer` may be null (the box is then not drawn).
    BridgeModule(Runtime& runtime, RenderSystem* renderer);
    ~BridgeModule() override;

    DesktopJavaBridge& GetBridge() { return m_Bridge; }
    DesktopDialogPlugin& GetDialogPlugin() { return *m_Dialogs; }
    // The module of the running engine, or nullptr.
    static BridgeModule* Current();

    void RunFrameStep() override;
    void EmitDraws(DrawList& list, const Camera* camera, int cameraRank) override;

private:
    Runtime& m_Runtime;
    RenderSystem* m_Renderer;
    DesktopJavaBridge m_Bridge;
    std::shared_ptr<DesktopDialogPlugin> m_Dialogs;
    DialogBoxPresenter m_Presenter;
};

}  // namespace engine
