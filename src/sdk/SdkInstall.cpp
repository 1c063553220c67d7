/*
 * Connects the plug-in bridge and the channels to an engine. InstallSdk registers the content
 * types, subscribes ForgetSdkState to the runtime's shutdown and sets the launch hooks; the SDK
 * and the channels are initialised only when those hooks are called. The installed system is
 * static, so without the shutdown step it would outlive the runtime it was made for.
 */
#include "sdk/SdkInstall.h"

#include "engine/Engine.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/Launch.h"
#include "sdk/ChannelLink.h"
#include "sdk/ChannelManager.h"
#include "sdk/LMADSManager.h"
#include "sdk/LMAnalysis.h"
#include "sdk/LMPluginSDKUtil.h"
#include "sdk/Loom.h"
#include "sdk/MoreGameBox.h"
#include "sdk/NBPluginSDKMgr.h"
#include "sdk/OppoJumpLeisureSubjectScript.h"
#include "sdk/RateOpenUrlScript.h"
#include "sdk/XiaoMiUserAgreed.h"

namespace NBPluginSDK {
namespace {

// Identifies this module's subscription to the runtime's shutdown.
const char kInstallOwner = 0;

void ForgetSdkState() {
    Lumo::LMADSManager::Reset();
    Lumo::LMAnalysis::Init(nullptr);
    Lumo::LMPluginSDKUtil::Reset();
    // This destroys the system and the plug-in objects it owns, so it comes after the ad and
    // analysis layers have been cleared.
    NBPluginSDKMgr::Reset();
    Loom::Reset();
}

}  // namespace

void RegisterSdkTypes() {
    // Shared by the whole process, so the types are registered once however many engines are
    // installed.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    // The registered names are given apart from the C++ ones, so renaming a class or member in
    // code leaves the name in the registry as it was.
    registry.Component<NBChannel::ChannelLink>("ChannelLink").Field("ID", &NBChannel::ChannelLink::ID).Field("Go", &NBChannel::ChannelLink::Go);
    registry.Component<NBChannel::RateOpenUrlScript>("RateOpenUrlScript").Field("m_URL", &NBChannel::RateOpenUrlScript::m_URL);
    registry.Component<NBChannel::OppoJumpLeisureSubjectScript>("OppoJumpLeisureSubjectScript");
    registry.Component<NBChannel::XiaoMiUserAgreed>("XiaoMiUserAgreed");
    registry.Component<NBChannel::MoreGameBox>("MoreGameBox")
        .Field("m_Buttons", &NBChannel::MoreGameBox::m_Buttons)
        .Field("m_URLs", &NBChannel::MoreGameBox::m_URLs);
    registry.Plain<NBChannel::DefualtPlatform>("DefualtPlatform");
    registry.Plain<NBChannel::Oppo>("Oppo");
}

void InstallSdk(engine::Engine& engine) {
    RegisterSdkTypes();
    engine::Signal<>& shutdown = engine.GetRuntime().Shutdown();
    // The address of kInstallOwner marks the subscription. A second install on the same runtime
    // finds it and returns here, while another engine's runtime lacks it and gets its own.
    if (shutdown.HasOwner(&kInstallOwner)) return;
    shutdown.Connect(ForgetSdkState, &kInstallOwner);
    Qiro::LaunchHooks& hooks = Qiro::Launch::Hooks();
    hooks.initSdk = [](const std::string& key) { Lumo::LMPluginSDKUtil::Init(key); };
    hooks.initChannel = [](std::string_view platformTablePath) { NBChannel::ChannelManager::SP().Init(platformTablePath); };
}

}  // namespace NBPluginSDK
