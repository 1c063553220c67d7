/*
 * Forwards a banner's show request if the plug-in object exists, and answers None either way.
 */
#include "sdk/NBBannerUnit.h"

#include "sdk/NBADSPlugin.h"

namespace NBPluginSDK {

NBAdsCode NBBannerUnit::ShowAds() {
    if (m_Plugin) m_Plugin->ShowAds(m_AdsID);
    return NBAdsCode::None;
}

}  // namespace NBPluginSDK
