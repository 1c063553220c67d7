/*
 * Puts the game layer's ad calls onto the framework's ads manager. Init builds two banners, an
 * interstitial and a rewarded video from the ids in LMADSManager and hands them over; the other
 * methods check m_Init and then forward. The show calls for full-screen ads return the manager's
 * result code as an int.
 */
#include "sdk/NBAdsToLMAdsAdpater.h"

#include <memory>
#include <vector>

#include "framework/LMHelpUtils.h"
#include "sdk/LMADSManager.h"
#include "sdk/NBAdsManager.h"
#include "sdk/NBBannerUnit.h"
#include "sdk/NBInterstitialUnit.h"
#include "sdk/NBRewardedvideoUnit.h"

namespace Lumo {

using NBPluginSDK::NBAdsCode;
using NBPluginSDK::NBAdsManager;

void NBAdsToLMAdsAdpater::Init(const std::string& adsConfig, float scaleFactor, bool isZhAds) {
    if (m_Init) return;
    // The ids must be switched before the units are made, because each unit keeps the id it is
    // constructed with.
    if (isZhAds && LMHelpUtils::SystemLanguage() == "zh-cn") LMADSManager::UseChineseAdsIds();
    std::vector<std::unique_ptr<NBPluginSDK::NBAdsUnit>> list;
    list.reserve(4);
    list.push_back(std::make_unique<NBPluginSDK::NBBannerUnit>(LMADSManager::BannerAdsID));
    list.push_back(std::make_unique<NBPluginSDK::NBBannerUnit>(LMADSManager::RectAdsID));
    auto interstitial = std::make_unique<NBPluginSDK::NBInterstitialUnit>(LMADSManager::InterstitialAdsID);
    // A time of -1 starts no clock, so each ShowInterstitial tries at once and gives 4 (OK) if an
    // ad is ready or 3 (NoReady) if not.
    interstitial->Init(false, -1);
    list.push_back(std::move(interstitial));
    list.push_back(std::make_unique<NBPluginSDK::NBRewardedvideoUnit>(LMADSManager::RewardedvideoAdsID));
    NBAdsManager::SP().Init(std::move(list), adsConfig, scaleFactor);
    m_Init = true;
}

void NBAdsToLMAdsAdpater::ShowBanner(const std::string& adsID) {
    if (m_Init) NBAdsManager::SP().ShowAds(adsID);
}

void NBAdsToLMAdsAdpater::ShowBanner(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera) {
    if (m_Init) NBAdsManager::SP().ShowAds(adsID, pos, camera);
}

void NBAdsToLMAdsAdpater::HideBanner(const std::string& adsID) {
    if (m_Init) NBAdsManager::SP().HideAds(adsID);
}

void NBAdsToLMAdsAdpater::ForceUpdatePosition(const std::string& adsID, int x, int y) {
    if (m_Init) NBAdsManager::SP().ForceUpdatePosition(adsID, x, y);
}

int NBAdsToLMAdsAdpater::ShowInterstitial() {
    if (!m_Init) return static_cast<int>(NBAdsCode::Error);
    // If the manager has no unit for the id, the answer is 1 (Null), which differs from the 5
    // (Error) given before Init.
    return static_cast<int>(NBAdsManager::SP().ShowAds(LMADSManager::InterstitialAdsID));
}

int NBAdsToLMAdsAdpater::ShowRewardedVideo() {
    if (!m_Init) return static_cast<int>(NBAdsCode::Error);
    return static_cast<int>(NBAdsManager::SP().ShowAds(LMADSManager::RewardedvideoAdsID));
}

// The short circuit keeps the manager from being reached before Init.
bool NBAdsToLMAdsAdpater::AdsIsPermission(const std::string& adsID) { return m_Init && NBAdsManager::SP().AdsIsPermission(adsID); }

bool NBAdsToLMAdsAdpater::AdsIsReady(const std::string& adsID) { return m_Init && NBAdsManager::SP().AdsIsReady(adsID); }

}  // namespace Lumo
