#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/NBSingleton.h"
#include "sdk/INBADSListener.h"
#include "sdk/NBAdsCode.h"
#include "sdk/NBAdsUnit.h"

namespace engine {
class Camera;
}

namespace NBPluginSDK {

// The framework's ads manager: one unit per ad id, the plug-in's ad listener, and the
// "RemoveADS" switch, after which every unit but the rewarded videos is destroyed for the
// rest of the run. Operations on an id with no unit do nothing (ShowAds answers Null).
//
// The plug-in may call the listener on any thread. Every callback is handed to the
// main-thread queue (Loom) and reaches its unit there, so that units and their schedule
// timers are only ever touched on the main thread.
class NBAdsManager : public Nimbo::NBSingleton<NBAdsManager>, public INBADSListener {
public:
    static constexpr const char* RewardedVideoOver_ADS = "RewardedVideoOverADS";
    static constexpr const char* Remove_ADS = "RemoveADS";

    // Subscribes to "RemoveADS".
    NBAdsManager();
    ~NBAdsManager() override;

    // Initialises the plug-in's ads with the configuration, becomes its listener, makes
    // sure the main-thread queue exists, then creates and loads each unit of `list` in
    // order (all but the rewarded videos are dropped once ads are removed).
    void Init(std::vector<std::unique_ptr<NBAdsUnit>> list, const std::string& adsConfig, float scaleFactor);

    NBAdsCode ShowAds(const std::string& adsID);
    // Shows a banner, then moves it to the screen point of the world position `pos`.
    NBAdsCode ShowAds(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera);
    void HideAds(const std::string& adsID);
    void ForceUpdatePosition(const std::string& adsID, int x, int y);
    bool AdsIsReady(const std::string& adsID);
    bool AdsIsPermission(const std::string& adsID);

    // The unit of an ad id, or nullptr.
    NBAdsUnit* GetUnit(const std::string& adsID) const;
    std::size_t GetUnitCount() const { return m_ADSUnits.size(); }
    bool IsRemoveAds() const { return m_removeAds; }

    // INBADSListener, from any thread. The error reason and the reward amount are not used.
    void onAdLoaded(const std::string& adsID) override;
    void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) override;
    void onAdStarted(const std::string& adsID) override;
    void onAdOpened(const std::string& adsID) override;
    void onAdClosed(const std::string& adsID) override;
    void onAdLeftApplication(const std::string& adsID) override;
    void onAdRewarded(const std::string& adsID, const std::string& type, float amount) override;
    void onAdCompleted(const std::string& adsID) override;

private:
    // Runs `event` on the unit of `adsID` on the main thread, if that unit exists then.
    void QueueForUnit(const std::string& adsID, void (NBAdsUnit::*event)());
    void RemoveAds();

    std::map<std::string, std::unique_ptr<NBAdsUnit>, std::less<>> m_ADSUnits;
    bool m_removeAds = false;
};

}  // namespace NBPluginSDK
