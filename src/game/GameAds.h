#pragma once

namespace Qiro {

// The ads of the level flow: the banner and the interstitial when a level starts, no
// banner on the title. They go to the ads layer through the game's hooks; without one the
// call is skipped (and the log says so once).
class GameAds {
public:
    static constexpr const char* BannerAdsID = "banner";

    static void ShowBanner();
    static void HideBanner();
    static void ShowInterstitial();
};

}  // namespace Qiro
