/*
 * Takes a rewarded video from the show request through its callbacks. ShowAds either refuses or
 * hands the ad ID to the plug-in; the start and close callbacks switch the background-pause
 * setting, closing also loads the next video, and the reward callback posts the outcome as an
 * event.
 */
#include "sdk/NBRewardedvideoUnit.h"

#include "engine/bridge/SdkPlugin.h"
#include "framework/NBEventManager.h"
#include "sdk/NBADSPlugin.h"
#include "sdk/NBAdsManager.h"
#include "sdk/NBPluginSDKMgr.h"

namespace NBPluginSDK {

NBAdsCode NBRewardedvideoUnit::ShowAds() {
    // Checked first, so a missing permission is reported even when no ad is loaded either.
    if (!IsPermission()) return NBAdsCode::NoPermission;
    if (!AdsIsReady()) return NBAdsCode::NoReady;
    m_Plugin->ShowAds(m_AdsID);
    return NBAdsCode::OK;
}

void NBRewardedvideoUnit::onAdStarted() { NBPluginSDKMgr::SetAppPauseOnBackground(true); }

void NBRewardedvideoUnit::onAdClosed() {
    NBPluginSDKMgr::SetAppPauseOnBackground(false);
    Load();
}

void NBRewardedvideoUnit::onAdRewarded(const std::string& type) {
    Nimbo::NBEventManager::SP().ExecuteEvent(NBAdsManager::RewardedVideoOver_ADS,
                                              Nimbo::NBEventArgs{type == engine::SdkPlugin::kRewardComplete});
}

}  // namespace NBPluginSDK
