/*
 * Turns each system call into a static call on the plug-in's Java entry class. The three Init
 * methods go through Wrapper, which takes the Java object out of the result, and give it with the
 * bridge to a new plug-in object. ExiteGame and ChannelName use CallEntry directly.
 */
#include "sdk/NBPluginSDKAndroid.h"

#include "engine/bridge/SdkPlugin.h"
#include "sdk/NBADSListener.h"
#include "sdk/Utils.h"

namespace NBPluginSDK::Android {

using engine::SdkPlugin;

NBPluginSDKAndroid::NBPluginSDKAndroid() : m_Bridge(engine::JavaBridge::Current()) {}

engine::JavaValue NBPluginSDKAndroid::CallEntry(const char* method, const engine::JavaArgs& args) {
    return m_Bridge ? m_Bridge->CallStatic(Utils::PluginClassName, method, args) : engine::JavaValue();
}

engine::JavaObjectRef NBPluginSDKAndroid::Wrapper(const char* method, const engine::JavaArgs& args) {
    const engine::JavaValue result = CallEntry(method, args);
    // A result without an object becomes a null reference; the plug-in object is then still
    // created, but with a null wrapper.
    return result.AsObject() ? *result.AsObject() : nullptr;
}

void NBPluginSDKAndroid::InitADS(const std::string& adsCfg, float scaleFactor) {
    // The listener proxy has to be made before the call below, which hands it to Java as the third
    // argument.
    if (m_Bridge) m_ADSListener = NBADSListener::Create(*m_Bridge);
    m_ADSPlugin = std::make_unique<NBADSPluginAndroid>(m_Bridge, Wrapper(SdkPlugin::kInitAds, {adsCfg, scaleFactor, m_ADSListener}));
}

void NBPluginSDKAndroid::InitAnalysis(const std::string& analysisCfg) {
    m_AnalysisPlugin = std::make_unique<NBAnalysisPluginAndroid>(m_Bridge, Wrapper(SdkPlugin::kInitAnalysis, {analysisCfg}));
}

void NBPluginSDKAndroid::InitOtherSDK(const std::string& otherSDKCfg) {
    m_OtherSDKPlugin = std::make_unique<NBOtherSDKPluginAndroid>(m_Bridge, Wrapper(SdkPlugin::kInitOtherSDK, {otherSDKCfg}));
}

void NBPluginSDKAndroid::ExiteGame() { CallEntry(SdkPlugin::kExiteGame); }

std::string NBPluginSDKAndroid::ChannelName() {
    const engine::JavaValue name = CallEntry(SdkPlugin::kGetChannelName);
    return name.AsString() ? *name.AsString() : std::string();
}

}  // namespace NBPluginSDK::Android
