#pragma once
#include "engine/bridge/JavaBridge.h"
#include "sdk/NBOtherSDKPlugin.h"

namespace NBPluginSDK::Android {

// The other SDKs over the plug-in's other-SDK wrapper: "CustomMethod" with the SDK name and
// the method name.
class NBOtherSDKPluginAndroid final : public NBOtherSDKPlugin {
public:
    NBOtherSDKPluginAndroid(engine::JavaBridge* bridge, engine::JavaObjectRef wrapper)
        : m_Bridge(bridge), m_Wrapper(std::move(wrapper)) {}

    void CustomMethod(const std::string& sdkName, const std::string& methodName) override;

private:
    engine::JavaBridge* m_Bridge;
    engine::JavaObjectRef m_Wrapper;
};

}  // namespace NBPluginSDK::Android
