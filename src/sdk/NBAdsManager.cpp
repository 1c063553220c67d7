/*
 * Owns the ad units by id and stands between the game, the units and the plug-in's callbacks.
 * Requests from the game look a unit up and act on it directly. Callbacks may come on another
 * thread, so they touch no unit there: they queue an action that does the lookup on the main
 * thread. The "RemoveADS" event sets a flag for later Init calls and destroys the units that are
 * not rewarded videos.
 */
#include "sdk/NBAdsManager.h"

#include "framework/NBEventManager.h"
#include "sdk/Loom.h"
#include "sdk/NBPluginSDKMgr.h"
#include "sdk/NBPluginSDKUtils.h"

namespace NBPluginSDK {

NBAdsManager::NBAdsManager() {
    Nimbo::NBEventManager::SP().AddEvent(Remove_ADS, [this](const std::string&, const Nimbo::NBEventArgs&) { RemoveAds(); }, this);
}

NBAdsManager::~NBAdsManager() {
    // Clears the listener only while it is still this object, so one installed since then stays in
    // place.
    if (NBPluginSDKMgr::ADSListener() == this) NBPluginSDKMgr::SetADSListener(nullptr);
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void NBAdsManager::Init(std::vector<std::unique_ptr<NBAdsUnit>> list, const std::string& adsConfig, float scaleFactor) {
    // NOTE: the listener is set before the plug-in's ads start, which may call it at once
    // from their own thread.
    NBPluginSDKMgr::SetADSListener(this);
    NBPluginSDKMgr::InitADS(adsConfig, scaleFactor);
    // Callbacks that arrived before this point are not lost, since actions wait in the queue until
    // its component exists.
    Loom::Initialize();
    for (std::unique_ptr<NBAdsUnit>& unit : list) {
        if (!unit || (!unit->IsRewardedVideoAds() && m_removeAds)) continue;
        unit->Create();
        // A callback raised during this load cannot miss the unit: its action runs from the queue
        // on the main thread, after this function has returned and the unit is in the map.
        unit->Load();
        const std::string id = unit->AdsID();
        m_ADSUnits.insert_or_assign(id, std::move(unit));
    }
}

NBAdsUnit* NBAdsManager::GetUnit(const std::string& adsID) const {
    auto it = m_ADSUnits.find(adsID);
    return it == m_ADSUnits.end() ? nullptr : it->second.get();
}

NBAdsCode NBAdsManager::ShowAds(const std::string& adsID) {
    NBAdsUnit* unit = GetUnit(adsID);
    return unit ? unit->ShowAds() : NBAdsCode::Null;
}

NBAdsCode NBAdsManager::ShowAds(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera) {
    NBAdsUnit* unit = GetUnit(adsID);
    if (!unit) return NBAdsCode::Null;
    // The point is worked out before the banner is shown, and the move follows the show whatever
    // code it returns. The caller gets the code of the show alone.
    const glm::ivec2 point = NBPluginSDKUtils::GetCustomBannerPosition(pos, camera);
    const NBAdsCode code = unit->ShowAds();
    unit->ForceUpdatePosition(point.x, point.y);
    return code;
}

void NBAdsManager::HideAds(const std::string& adsID) {
    if (NBAdsUnit* unit = GetUnit(adsID)) unit->HideAds();
}

void NBAdsManager::ForceUpdatePosition(const std::string& adsID, int x, int y) {
    if (NBAdsUnit* unit = GetUnit(adsID)) unit->ForceUpdatePosition(x, y);
}

bool NBAdsManager::AdsIsReady(const std::string& adsID) {
    NBAdsUnit* unit = GetUnit(adsID);
    return unit && unit->AdsIsReady();
}

bool NBAdsManager::AdsIsPermission(const std::string& adsID) {
    NBAdsUnit* unit = GetUnit(adsID);
    return unit && unit->IsPermission();
}

void NBAdsManager::RemoveAds() {
    // Set first and never cleared here, so a later Init also skips the units that are not rewarded
    // videos.
    m_removeAds = true;
    for (auto it = m_ADSUnits.begin(); it != m_ADSUnits.end();) {
        if (it->second->IsRewardedVideoAds()) {
            ++it;
            continue;
        }
        // The plug-in's side has to be told before the erase, because the unit's destructor
        // removes its timers but does not call the plug-in.
        it->second->Destory();
        it = m_ADSUnits.erase(it);
    }
}

void NBAdsManager::QueueForUnit(const std::string& adsID, void (NBAdsUnit::*event)()) {
    // The id is captured by copy because the caller's string may be gone when the action runs. The
    // unit is looked up only then, so an event for a unit removed in the meantime is ignored. The
    // call through the member pointer is still virtual: onAdClosed on an interstitial runs the
    // interstitial's own version.
    Loom::QueueOnMainThread([this, adsID, event] {
        if (NBAdsUnit* unit = GetUnit(adsID)) (unit->*event)();
    });
}

void NBAdsManager::onAdLoaded(const std::string& adsID) { QueueForUnit(adsID, &NBAdsUnit::onAdLoaded); }

void NBAdsManager::onAdFailedToLoad(const std::string& adsID, const std::string&) {
    QueueForUnit(adsID, &NBAdsUnit::onAdFailedToLoad);
}

void NBAdsManager::onAdStarted(const std::string& adsID) { QueueForUnit(adsID, &NBAdsUnit::onAdStarted); }

void NBAdsManager::onAdOpened(const std::string& adsID) { QueueForUnit(adsID, &NBAdsUnit::onAdOpened); }

void NBAdsManager::onAdClosed(const std::string& adsID) { QueueForUnit(adsID, &NBAdsUnit::onAdClosed); }

void NBAdsManager::onAdLeftApplication(const std::string& adsID) { QueueForUnit(adsID, &NBAdsUnit::onAdLeftApplication); }

void NBAdsManager::onAdRewarded(const std::string& adsID, const std::string& type, float) {
    // QueueForUnit takes events without arguments, so the reward type travels in an action of its
    // own.
    Loom::QueueOnMainThread([this, adsID, type] {
        if (NBAdsUnit* unit = GetUnit(adsID)) unit->onAdRewarded(type);
    });
}

void NBAdsManager::onAdCompleted(const std::string& adsID) { QueueForUnit(adsID, &NBAdsUnit::onAdCompleted); }

}  // namespace NBPluginSDK
