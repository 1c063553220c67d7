/*
 * Carries the ad operations to the plug-in's Java wrapper object. They all go through Call, which
 * answers an empty value when the bridge or the wrapper is missing, so the commands then have no
 * effect and the two queries come out false.
 */
#include "sdk/NBADSPluginAndroid.h"

#include "engine/bridge/SdkPlugin.h"

namespace NBPluginSDK::Android {

using engine::SdkPlugin;

engine::JavaValue NBADSPluginAndroid::Call(const char* method, const engine::JavaArgs& args) {
    if (!m_Bridge || !m_Wrapper) return {};
    return m_Bridge->Call(m_Wrapper, method, args);
}

void NBADSPluginAndroid::Create(const std::string& name) { Call(SdkPlugin::kCreate, {name}); }

void NBADSPluginAndroid::LoadAds(const std::string& name) { Call(SdkPlugin::kLoadAds, {name}); }

void NBADSPluginAndroid::ShowAds(const std::string& name) { Call(SdkPlugin::kShowAds, {name}); }

void NBADSPluginAndroid::HideAds(const std::string& name) { Call(SdkPlugin::kHideAds, {name}); }

bool NBADSPluginAndroid::AdsIsReady(const std::string& name) {
    const engine::JavaValue ready = Call(SdkPlugin::kAdsIsReady, {name});
    // The first test asks whether the answer is a boolean at all and the second reads it, so an
    // empty value gives false without being dereferenced.
    return ready.AsBool() && *ready.AsBool();
}

void NBADSPluginAndroid::ForceUpdatePosition(const std::string& name, int x, int y) {
    Call(SdkPlugin::kForceUpdatePosition, {name, x, y});
}

void NBADSPluginAndroid::Destory(const std::string& name) { Call(SdkPlugin::kDestory, {name}); }

bool NBADSPluginAndroid::IsPermission(const std::string& name) {
    const engine::JavaValue permitted = Call(SdkPlugin::kIsPermission, {name});
    return permitted.AsBool() && *permitted.AsBool();
}

}  // namespace NBPluginSDK::Android
