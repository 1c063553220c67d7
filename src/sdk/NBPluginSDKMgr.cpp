/*
 * Holds the one installed platform system and forwards the static calls to it. Each forward checks
 * for null first, so before Init and after Reset a call does nothing or returns an empty result.
 */
#include "sdk/NBPluginSDKMgr.h"

#include "engine/core/Log.h"

namespace NBPluginSDK {

void NBPluginSDKMgr::Init(std::unique_ptr<NBSystem> system) {
    if (!system) {
        engine::Log::Error(kSystemIsNull);
        return;
    }
    // Replacing a system destroys the earlier one together with the plug-in objects it owns, so
    // pointers taken from the getters before this must not be used afterwards.
    s_System = std::move(system);
}

void NBPluginSDKMgr::InitADS(const std::string& adsCfg, float scaleFactor) {
    if (s_System) s_System->InitADS(adsCfg, scaleFactor);
}

void NBPluginSDKMgr::InitAnalysis(const std::string& analysisCfg) {
    if (s_System) s_System->InitAnalysis(analysisCfg);
}

void NBPluginSDKMgr::InitOtherSDK(const std::string& otherSDKCfg) {
    if (s_System) s_System->InitOtherSDK(otherSDKCfg);
}

void NBPluginSDKMgr::ExiteGame() {
    if (s_System) s_System->ExiteGame();
}

void NBPluginSDKMgr::SetAppPauseOnBackground(bool pause) {
    if (s_System) s_System->SetAppPauseOnBackground(pause);
}

std::string NBPluginSDKMgr::ChannelName() { return s_System ? s_System->ChannelName() : std::string(); }

NBPluginSDK::NBADSPlugin* NBPluginSDKMgr::NBADSPlugin() { return s_System ? s_System->NBADSPlugin() : nullptr; }

NBPluginSDK::NBAnalysisPlugin* NBPluginSDKMgr::NBAnalysisPlugin() { return s_System ? s_System->NBAnalysisPlugin() : nullptr; }

NBPluginSDK::NBOtherSDKPlugin* NBPluginSDKMgr::NBOtherSDKPlugin() { return s_System ? s_System->NBOtherSDKPlugin() : nullptr; }

void NBPluginSDKMgr::Reset() {
    // Cleared before the system is destroyed, so that a callback reading the listener from here on
    // gets nullptr.
    SetADSListener(nullptr);
    s_System.reset();
}

}  // namespace NBPluginSDK
