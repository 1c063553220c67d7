#pragma once
#include <string>

namespace NBPluginSDK {

// The plug-in's other SDKs (a store's game centre, a store's login), called by SDK and
// method name. The base does nothing.
class NBOtherSDKPlugin {
public:
    virtual ~NBOtherSDKPlugin() = default;
    virtual void CustomMethod(const std::string& /*sdkName*/, const std::string& /*methodName*/) {}
};

}  // namespace NBPluginSDK
