#pragma once
#include <string>

#include "sdk/IADSAdapter.h"

namespace Lumo {

// The game layer's ads over the framework's ads manager (NBPluginSDK::NBAdsManager). Init
// makes the four units once; before it the queries answer false, the shows 5 (Error) and
// the rest do nothing. Preloading is the units' own business (they load at once and
// again after each close), so the two preloads do nothing.
class NBAdsToLMAdsAdpater final : public IADSAdapter {
public:
    // Once; later calls do nothing. With `isZhAds` and the system language "zh-cn" the ad
    // ids get "-zh" first.
    void Init(const std::string& adsConfig, float scaleFactor, bool isZhAds);
    bool IsInit() const { return m_Init; }

    void ShowBanner(const std::string& adsID) override;
    void ShowBanner(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera) override;
    void HideBanner(const std::string& adsID) override;
    void ForceUpdatePosition(const std::string& adsID, int x, int y) override;
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    int ShowInterstitial() override;
    int ShowRewardedVideo() override;
    bool AdsIsPermission(const std::string& adsID) override;
    bool AdsIsReady(const std::string& adsID) override;

private:
    bool m_Init = false;
};

}  // namespace Lumo
