#pragma once
#include <memory>
#include <string_view>

#include "engine/EngineModule.h"
#include "engine/bridge/AdScreenPresenter.h"
#include "engine/bridge/DesktopDialogPlugin.h"
#include "engine/bridge/DesktopJavaBridge.h"
#include "engine/bridge/DesktopSdkPlugin.h"
#include "engine/bridge/DialogBoxPresenter.h"
#include "engine/core/FrameStage.h"
#include "engine/render/IDrawSource.h"

namespace engine {

class RenderSystem;
class Runtime;

// The Java bridge of a runtime: the desktop bridge with its plug-in stand-ins (the native
// dialog, the SDK plug-in, and the java.lang classes their callers build arguments with),
// made current while the module lives. In the frame's platform step the SDK stand-in
// delivers the previous frame's callbacks, the full-screen ad, then the open dialog box,
// take their input, the ad's countdown runs, and the messages the Java side sent are
// delivered. In the overlay pass the banners, the dialog box and the full-screen ad are
// drawn over everything, in that order.
class BridgeModule final : public EngineModule, public IFrameStep, public IDrawSource {
public:
    // `renderer` may be null (the box is then not drawn).
    BridgeModule(Runtime& runtime, RenderSystem* renderer);
    ~BridgeModule() override;

    DesktopJavaBridge& GetBridge() { return m_Bridge; }
    DesktopDialogPlugin& GetDialogPlugin() { return *m_Dialogs; }
    // The SDK stand-in; walkthrough scripts choose the next video's outcome on it.
    DesktopSdkPlugin& GetSdkPlugin() { return *m_Sdk; }
    // The module of the running engine, or nullptr.
    static BridgeModule* Current();
    // With `ask`, the game's leaving (the back key's "ExiteGame") asks "Leave the game?" in
    // the platform's dialog box first, as a phone asks a person; without, it quits at once
    // (nobody is there to answer a headless run).
    void SetAsksBeforeLeaving(bool ask);
    // What of the platform's lies over the whole game and takes every touch now ("the
    // full-screen ad", "the dialog box"), or empty.
    std::string_view CoveringView() const;

    void RunFrameStep() override;
    void EmitDraws(DrawList& list, const Camera* camera, int cameraRank) override;

private:
    Runtime& m_Runtime;
    RenderSystem* m_Renderer;
    DesktopJavaBridge m_Bridge;
    std::shared_ptr<DesktopDialogPlugin> m_Dialogs;
    DialogBoxPresenter m_Presenter;
    std::shared_ptr<DesktopSdkPlugin> m_Sdk;
    AdScreenPresenter m_AdPresenter;
};

}  // namespace engine
