#pragma once
#include <string>

namespace NBPluginSDK {

// The plug-in's ads, one ad unit per ad id (`name`).
class NBADSPlugin {
public:
    virtual ~NBADSPlugin() = default;
    virtual void Create(const std::string& name) = 0;
    // The outcome comes back as onAdLoaded or onAdFailedToLoad (INBADSListener).
    virtual void LoadAds(const std::string& name) = 0;
    virtual void ShowAds(const std::string& name) = 0;
    virtual void HideAds(const std::string& name) = 0;
    virtual bool AdsIsReady(const std::string& name) = 0;
    // Screen pixels, origin at the top left.
    virtual void ForceUpdatePosition(const std::string& name, int x, int y) = 0;
    virtual void Destory(const std::string& name) = 0;
    virtual bool IsPermission(const std::string& name) = 0;
};

}  // namespace NBPluginSDK
