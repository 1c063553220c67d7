#pragma once
#include "sdk/NBAdsUnit.h"

namespace NBPluginSDK {

// A banner: showing it asks the plug-in to show it and reports None.
class NBBannerUnit : public NBAdsUnit {
public:
    explicit NBBannerUnit(std::string adsID) : NBAdsUnit(std::move(adsID), false) {}
    NBAdsCode ShowAds() override;
};

}  // namespace NBPluginSDK
