#pragma once
#include <memory>
#include <string>

#include "engine/bridge/JavaBridge.h"
#include "sdk/NBADSPluginAndroid.h"
#include "sdk/NBAnalysisPluginAndroid.h"
#include "sdk/NBOtherSDKPluginAndroid.h"
#include "sdk/NBSystem.h"

namespace NBPluginSDK::Android {

// The system over the plug-in's Java entry class (Utils::PluginClassName), reached through
// the Java bridge that is current when the system is made. Each initialisation calls the
// entry class and wraps the object it returns; the ad listener is a Java proxy
// (NBADSListener). Pausing on background is not the plug-in's business here (the base's
// nothing). Without a bridge every call does nothing and the channel name is "".
class NBPluginSDKAndroid final : public NBSystem {
public:
    NBPluginSDKAndroid();

    void InitADS(const std::string& adsCfg, float scaleFactor) override;
    void InitAnalysis(const std::string& analysisCfg) override;
    void InitOtherSDK(const std::string& otherSDKCfg) override;
    void ExiteGame() override;
    std::string ChannelName() override;
    NBPluginSDK::NBADSPlugin* NBADSPlugin() override { return m_ADSPlugin.get(); }
    NBPluginSDK::NBAnalysisPlugin* NBAnalysisPlugin() override { return m_AnalysisPlugin.get(); }
    NBPluginSDK::NBOtherSDKPlugin* NBOtherSDKPlugin() override { return m_OtherSDKPlugin.get(); }

private:
    engine::JavaValue CallEntry(const char* method, const engine::JavaArgs& args = {});
    engine::JavaObjectRef Wrapper(const char* method, const engine::JavaArgs& args);

    engine::JavaBridge* m_Bridge;
    std::unique_ptr<NBADSPluginAndroid> m_ADSPlugin;
    std::unique_ptr<NBAnalysisPluginAndroid> m_AnalysisPlugin;
    std::unique_ptr<NBOtherSDKPluginAndroid> m_OtherSDKPlugin;
    engine::JavaObjectRef m_ADSListener;
};

}  // namespace NBPluginSDK::Android
