/*
 * Forwards ad calls to one shared adapter and tolerates its absence, so callers need no check of
 * their own. The ids are shared, changeable strings that callers read at the time of each call.
 */
#include "sdk/LMADSManager.h"

namespace Lumo {

void LMADSManager::ShowBanner(const std::string& adsID) {
    if (m_ADSAdapter) m_ADSAdapter->ShowBanner(adsID);
}

void LMADSManager::ShowBanner(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera) {
    if (m_ADSAdapter) m_ADSAdapter->ShowBanner(adsID, pos, camera);
}

void LMADSManager::HideBanner(const std::string& adsID) {
    if (m_ADSAdapter) m_ADSAdapter->HideBanner(adsID);
}

void LMADSManager::ForceUpdatePosition(const std::string& adsID, int x, int y) {
    if (m_ADSAdapter) m_ADSAdapter->ForceUpdatePosition(adsID, x, y);
}

// False without an adapter, which makes AdsUtils show its no-permission dialog.
bool LMADSManager::AdsIsPermission(const std::string& adsID) { return m_ADSAdapter && m_ADSAdapter->AdsIsPermission(adsID); }

bool LMADSManager::AdsIsReady(const std::string& adsID) { return m_ADSAdapter && m_ADSAdapter->AdsIsReady(adsID); }

void LMADSManager::PreLoadInterstitial() {
    if (m_ADSAdapter) m_ADSAdapter->PreLoadInterstitial();
}

void LMADSManager::PreLoadRewardedVideo() {
    if (m_ADSAdapter) m_ADSAdapter->PreLoadRewardedVideo();
}

int LMADSManager::ShowInterstitial() { return m_ADSAdapter ? m_ADSAdapter->ShowInterstitial() : 0; }

int LMADSManager::ShowRewardedVideo() { return m_ADSAdapter ? m_ADSAdapter->ShowRewardedVideo() : 0; }

void LMADSManager::UseChineseAdsIds() {
    // Appends in place, so it must run once per Reset: "banner" becomes "banner-zh", and a second
    // call would give "banner-zh-zh".
    for (std::string* id : {&BannerAdsID, &RectAdsID, &InterstitialAdsID, &RewardedvideoAdsID}) *id += kSuffixZh;
}

void LMADSManager::Reset() {
    m_ADSAdapter.reset();
    // These values repeat the initialisers in the header and must change together with them.
    BannerAdsID = "banner";
    RectAdsID = "rect";
    InterstitialAdsID = "interstitial";
    RewardedvideoAdsID = "rewardedvideo";
}

}  // namespace Lumo
