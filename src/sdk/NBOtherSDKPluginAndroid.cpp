/*
 * Passes an SDK name and a method name to the Java wrapper, and does nothing when either the
 * bridge or the wrapper is null.
 */
#include "sdk/NBOtherSDKPluginAndroid.h"

#include "engine/bridge/SdkPlugin.h"

namespace NBPluginSDK::Android {

void NBOtherSDKPluginAndroid::CustomMethod(const std::string& sdkName, const std::string& methodName) {
    if (m_Bridge && m_Wrapper) m_Bridge->Call(m_Wrapper, engine::SdkPlugin::kCustomMethod, {sdkName, methodName});
}

}  // namespace NBPluginSDK::Android
