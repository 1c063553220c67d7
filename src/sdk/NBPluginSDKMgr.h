#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "sdk/NBSystem.h"

namespace NBPluginSDK {

class INBADSListener;

// The static facade of the plug-in bridge: the installed platform system, to which every
// operation forwards, and the listener that receives the ad events. Before a system is
// installed the operations do nothing, the queries answer false or "" and the plug-in
// objects are nullptr.
// The listener may be read from any thread (the plug-in's callbacks arrive on its own);
// everything else is main thread only.
class NBPluginSDKMgr {
public:
    static constexpr const char* kSystemIsNull = "System is Null";

    // Installs the system; an empty one is refused with the error "System is Null" and
    // the installed one stays.
    static void Init(std::unique_ptr<NBSystem> system);

    static void InitADS(const std::string& adsCfg, float scaleFactor);
    static void InitAnalysis(const std::string& analysisCfg);
    static void InitOtherSDK(const std::string& otherSDKCfg);
    static void ExiteGame();
    static void SetAppPauseOnBackground(bool pause);
    // Asked of the plug-in on every read.
    static std::string ChannelName();
    static NBPluginSDK::NBADSPlugin* NBADSPlugin();
    static NBPluginSDK::NBAnalysisPlugin* NBAnalysisPlugin();
    static NBPluginSDK::NBOtherSDKPlugin* NBOtherSDKPlugin();

    static INBADSListener* ADSListener() { return s_ADSListener.load(std::memory_order_acquire); }
    static void SetADSListener(INBADSListener* listener) { s_ADSListener.store(listener, std::memory_order_release); }

    static NBSystem* System() { return s_System.get(); }
    // Forgets the system and the listener (at runtime teardown).
    static void Reset();

private:
    static inline std::unique_ptr<NBSystem> s_System;
    static inline std::atomic<INBADSListener*> s_ADSListener{nullptr};
};

}  // namespace NBPluginSDK
