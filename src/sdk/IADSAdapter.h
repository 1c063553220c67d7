#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace Lumo {

// The game layer's view of ads (LMADSManager forwards to it).
class IADSAdapter {
public:
    virtual ~IADSAdapter() = default;
    virtual void ShowBanner(const std::string& adsID) = 0;
    // Shows the banner at the screen point of the world position `pos`.
    virtual void ShowBanner(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera) = 0;
    virtual void HideBanner(const std::string& adsID) = 0;
    virtual void ForceUpdatePosition(const std::string& adsID, int x, int y) = 0;
    virtual void PreLoadInterstitial() = 0;
    virtual void PreLoadRewardedVideo() = 0;
    // The show's NBAdsCode.
    virtual int ShowInterstitial() = 0;
    virtual int ShowRewardedVideo() = 0;
    virtual bool AdsIsPermission(const std::string& adsID) = 0;
    virtual bool AdsIsReady(const std::string& adsID) = 0;
};

}  // namespace Lumo
