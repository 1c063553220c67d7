#pragma once
#include <string>

namespace NBPluginSDK {

class NBADSPlugin;
class NBAnalysisPlugin;
class NBOtherSDKPlugin;

// A platform's implementation of the plug-in bridge; the system owns its plug-in objects.
class NBSystem {
public:
    virtual ~NBSystem() = default;
    virtual void InitADS(const std::string& adsCfg, float scaleFactor) = 0;
    virtual void InitAnalysis(const std::string& analysisCfg) = 0;
    virtual void InitOtherSDK(const std::string& otherSDKCfg) = 0;
    virtual void SetAppPauseOnBackground(bool /*pause*/) {}
    virtual void ExiteGame() {}
    virtual std::string ChannelName() = 0;
    // The plug-in objects, named as the properties they stand for; nullptr until initialised.
    virtual NBPluginSDK::NBADSPlugin* NBADSPlugin() = 0;
    virtual NBPluginSDK::NBAnalysisPlugin* NBAnalysisPlugin() = 0;
    virtual NBPluginSDK::NBOtherSDKPlugin* NBOtherSDKPlugin() = 0;
};

}  // namespace NBPluginSDK
