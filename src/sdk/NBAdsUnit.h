#pragma once
#include <string>

#include "framework/NBBasicSchedule.h"
#include "sdk/NBAdsCode.h"

namespace NBPluginSDK {

class NBADSPlugin;

// One ad unit of the plug-in, by ad id. A unit is loaded, loading, or failed; after a
// failed load it asks for a new ad every m_ReLoadTime seconds (a schedule timer) until one
// loads. It takes the plug-in's ad object when it is created on the plug-in (Create), so
// that a unit made before the plug-in's ads were initialised still reaches them.
// Main thread only: the plug-in's events reach it through the main-thread queue.
class NBAdsUnit {
public:
    static constexpr float kDefaultReLoadTime = 45;

    NBAdsUnit(std::string adsID, bool isRewardedVideoAds);
    virtual ~NBAdsUnit();
    NBAdsUnit(const NBAdsUnit&) = delete;
    NBAdsUnit& operator=(const NBAdsUnit&) = delete;

    const std::string& AdsID() const { return m_AdsID; }
    bool IsRewardedVideoAds() const { return m_IsRewardedVideoAds; }
    bool IsFailed() const { return m_IsFailed; }
    float ReLoadTime() const { return m_ReLoadTime; }

    virtual NBAdsCode ShowAds();
    virtual void HideAds();
    virtual bool AdsIsReady();
    virtual void ForceUpdatePosition(int x, int y);
    // Removes the unit from the plug-in for good, and its reload timer.
    virtual void Destory();
    virtual bool IsPermission();
    virtual void onAdLoaded();
    virtual void onAdFailedToLoad();
    virtual void onAdOpened() {}
    virtual void onAdClosed() {}
    virtual void onAdLeftApplication() {}
    virtual void onAdStarted() {}
    virtual void onAdRewarded(const std::string& /*type*/) {}
    virtual void onAdCompleted() {}

    void Create();
    void Load();
    void SetReLoadTime(float time) { m_ReLoadTime = time; }

protected:
    // NOTE: every schedule registration of a unit is made under this owner, so that
    // destroying the unit removes all of them.
    Nimbo::NBScheduleOwner ScheduleOwner() const { return this; }
    void ReLoadTick(float dlt);

    std::string m_AdsID;
    bool m_IsRewardedVideoAds;
    NBPluginSDK::NBADSPlugin* m_Plugin = nullptr;  // owned by the installed system
    float m_ReLoadTime = kDefaultReLoadTime;
    bool m_IsFailed = false;
};

}  // namespace NBPluginSDK
