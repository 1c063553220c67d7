/*
 * Holds the behaviour shared by the ad units: forwarding to the plug-in's ad object and retrying
 * failed loads. Create fetches that object and must come before Load, since without it the
 * operations do nothing and the queries answer false. A failed load starts a repeating timer, and
 * a successful one removes it.
 */
#include "sdk/NBAdsUnit.h"

#include "framework/NBSchedule.h"
#include "sdk/NBADSPlugin.h"
#include "sdk/NBPluginSDKMgr.h"

namespace NBPluginSDK {

NBAdsUnit::NBAdsUnit(std::string adsID, bool isRewardedVideoAds)
    : m_AdsID(std::move(adsID)), m_IsRewardedVideoAds(isRewardedVideoAds) {}

NBAdsUnit::~NBAdsUnit() {
    // The scheduled handlers are bound to this object's address, so none may outlive it.
    if (Nimbo::NBSchedule::HasInstance()) Nimbo::NBSchedule::SP().RemoveAllSchedule(ScheduleOwner());
}

void NBAdsUnit::Create() {
    m_Plugin = NBPluginSDKMgr::NBADSPlugin();
    if (m_Plugin) m_Plugin->Create(m_AdsID);
}

void NBAdsUnit::Load() {
    if (m_Plugin) m_Plugin->LoadAds(m_AdsID);
}

NBAdsCode NBAdsUnit::ShowAds() { return NBAdsCode::None; }

void NBAdsUnit::HideAds() {
    if (m_Plugin) m_Plugin->HideAds(m_AdsID);
}

bool NBAdsUnit::AdsIsReady() { return m_Plugin && m_Plugin->AdsIsReady(m_AdsID); }

void NBAdsUnit::ForceUpdatePosition(int x, int y) {
    if (m_Plugin) m_Plugin->ForceUpdatePosition(m_AdsID, x, y);
}

void NBAdsUnit::Destory() {
    if (Nimbo::NBSchedule::HasInstance()) Nimbo::NBSchedule::SP().RemoveAllSchedule(ScheduleOwner());
    if (m_Plugin) m_Plugin->Destory(m_AdsID);
}

bool NBAdsUnit::IsPermission() { return m_Plugin && m_Plugin->IsPermission(m_AdsID); }

void NBAdsUnit::onAdLoaded() {
    m_IsFailed = false;
    // Removal names the same handler and owner as the registration in onAdFailedToLoad, so a
    // unit's other schedules stay.
    Nimbo::NBSchedule::SP().RemoveSchedule(Nimbo::NBLoopHandler::Bind<&NBAdsUnit::ReLoadTick>(this), ScheduleOwner());
}

void NBAdsUnit::onAdFailedToLoad() {
    m_IsFailed = true;
    // With the default of 45, new loads are asked for 45 and 90 seconds after the failure, until
    // one succeeds. SetReLoadTime only stores a value and does not reschedule a running timer.
    Nimbo::NBSchedule::SP().AddScheduleTimer(Nimbo::NBLoopHandler::Bind<&NBAdsUnit::ReLoadTick>(this), ScheduleOwner(), m_ReLoadTime,
                                             Nimbo::NBSchedule::kTimerPriority, false);
}

void NBAdsUnit::ReLoadTick(float) { Load(); }

}  // namespace NBPluginSDK
