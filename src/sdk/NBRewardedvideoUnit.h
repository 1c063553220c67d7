#pragma once
#include "sdk/NBAdsUnit.h"

namespace NBPluginSDK {

// A rewarded video. Showing checks the permission, then that an ad is loaded. Its reward
// callback posts "RewardedVideoOverADS" with true exactly when the type is "complete"; a
// video closed without one posts nothing. While it plays the application is kept from
// pausing on background; once closed, the next video loads.
class NBRewardedvideoUnit : public NBAdsUnit {
public:
    explicit NBRewardedvideoUnit(std::string adsID) : NBAdsUnit(std::move(adsID), true) {}

    NBAdsCode ShowAds() override;
    void onAdClosed() override;
    void onAdStarted() override;
    void onAdRewarded(const std::string& type) override;
};

}  // namespace NBPluginSDK
