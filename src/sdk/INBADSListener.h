#pragma once
#include <string>

namespace NBPluginSDK {

// Receives the ad events of the plug-in, each with the ad id of its unit.
// NOTE: the plug-in may call these on a thread other than the main thread.
class INBADSListener {
public:
    virtual ~INBADSListener() = default;
    virtual void onAdLoaded(const std::string& adsID) = 0;
    virtual void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) = 0;
    virtual void onAdStarted(const std::string& adsID) = 0;
    virtual void onAdOpened(const std::string& adsID) = 0;
    virtual void onAdClosed(const std::string& adsID) = 0;
    virtual void onAdLeftApplication(const std::string& adsID) = 0;
    virtual void onAdRewarded(const std::string& adsID, const std::string& type, float amount) = 0;
    virtual void onAdCompleted(const std::string& adsID) = 0;
};

}  // namespace NBPluginSDK
