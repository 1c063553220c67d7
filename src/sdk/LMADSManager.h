#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "sdk/IADSAdapter.h"

namespace Lumo {

// The game layer's ads: the four ad ids and the installed adapter, to which every
// operation forwards. With no adapter (no ads configuration) the queries answer false, the
// shows 0, and the rest do nothing. Main thread only.
class LMADSManager {
public:
    static constexpr const char* RewardedVideoOver_ADS = "RewardedVideoOverADS";
    static constexpr const char* kSuffixZh = "-zh";

    // The ad ids; changed once, at the ads' initialisation, for Chinese ads.
    static inline std::string BannerAdsID = "banner";
    static inline std::string RectAdsID = "rect";
    static inline std::string InterstitialAdsID = "interstitial";
    static inline std::string RewardedvideoAdsID = "rewardedvideo";

    static void Init(std::unique_ptr<IADSAdapter> adapter) { m_ADSAdapter = std::move(adapter); }
    static IADSAdapter* Adapter() { return m_ADSAdapter.get(); }

    static void ShowBanner(const std::string& adsID);
    static void ShowBanner(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera);
    static void HideBanner(const std::string& adsID);
    static void ForceUpdatePosition(const std::string& adsID, int x, int y);
    static bool AdsIsPermission(const std::string& adsID);
    static bool AdsIsReady(const std::string& adsID);
    static void PreLoadInterstitial();
    static void PreLoadRewardedVideo();
    static int ShowInterstitial();
    static int ShowRewardedVideo();

    // Appends "-zh" to the four ids.
    static void UseChineseAdsIds();
    // Forgets the adapter and restores the ids (at runtime teardown).
    static void Reset();

private:
    static inline std::unique_ptr<IADSAdapter> m_ADSAdapter;
};

}  // namespace Lumo
