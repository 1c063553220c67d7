#pragma once
#include "engine/bridge/JavaBridge.h"
#include "sdk/NBADSPlugin.h"

namespace NBPluginSDK::Android {

// The ads over the plug-in's ad wrapper object: each operation calls the wrapper's method
// of the same name. With no wrapper (the plug-in gave none) nothing is called and the
// queries answer false.
class NBADSPluginAndroid final : public NBADSPlugin {
public:
    NBADSPluginAndroid(engine::JavaBridge* bridge, engine::JavaObjectRef wrapper)
        : m_Bridge(bridge), m_Wrapper(std::move(wrapper)) {}

    void Create(const std::string& name) override;
    void LoadAds(const std::string& name) override;
    void ShowAds(const std::string& name) override;
    void HideAds(const std::string& name) override;
    bool AdsIsReady(const std::string& name) override;
    void ForceUpdatePosition(const std::string& name, int x, int y) override;
    void Destory(const std::string& name) override;
    bool IsPermission(const std::string& name) override;

    const engine::JavaObjectRef& Wrapper() const { return m_Wrapper; }

private:
    engine::JavaValue Call(const char* method, const engine::JavaArgs& args);

    engine::JavaBridge* m_Bridge;
    engine::JavaObjectRef m_Wrapper;
};

}  // namespace NBPluginSDK::Android
