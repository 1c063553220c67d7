/*
 * Shows interstitial ads on request, on request after a waiting time, or by itself each time the
 * waiting time has passed. Init picks the mode, Clock counts the time and ShowNow does the
 * showing.
 */
#include "sdk/NBInterstitialUnit.h"

#include "framework/NBSchedule.h"
#include "sdk/NBADSPlugin.h"
#include "sdk/NBPluginSDKMgr.h"

namespace NBPluginSDK {

void NBInterstitialUnit::Init(bool autoShow, float time) {
    m_TimeFullAuto = autoShow;
    m_FullTime = time;
    if (time <= 0) return;
    m_Timing = true;
    Nimbo::NBSchedule::SP().AddScheduleEntry(Nimbo::NBLoopHandler::Bind<&NBInterstitialUnit::Clock>(this), ScheduleOwner(), false);
}

NBAdsCode NBInterstitialUnit::ShowNow() {
    if (!AdsIsReady()) return NBAdsCode::NoReady;
    // AdsIsReady is false without a plug-in object, so m_Plugin is not null here.
    m_Plugin->ShowAds(m_AdsID);
    return NBAdsCode::OK;
}

NBAdsCode NBInterstitialUnit::ShowAds() {
    if (m_TimeFullAuto) return NBAdsCode::None;
    if (m_FullTime <= 0) return ShowNow();
    if (!m_TimeFull) return NBAdsCode::None;
    const NBAdsCode code = ShowNow();
    // Only a successful show starts a new wait; after NoReady m_TimeFull stays set and the next
    // call may try again.
    if (code == NBAdsCode::OK) {
        m_TimeFull = false;
        m_Timing = true;
    }
    return code;
}

void NBInterstitialUnit::Clock(float dlt) {
    if (!m_Timing) return;
    m_CurTime += dlt;
    if (m_CurTime < m_FullTime) return;
    // With a time of 30, the manual mode stops counting at 30 and waits for ShowAds. The automatic
    // mode keeps its count until a show succeeds, so it tries again on each tick.
    if (!m_TimeFullAuto) {
        m_TimeFull = true;
        m_Timing = false;
        m_CurTime = 0;
    } else if (!m_IsFailed && ShowNow() == NBAdsCode::OK) {
        m_CurTime = 0;
    }
}

void NBInterstitialUnit::onAdOpened() { NBPluginSDKMgr::SetAppPauseOnBackground(true); }

void NBInterstitialUnit::onAdClosed() {
    NBPluginSDKMgr::SetAppPauseOnBackground(false);
    // The shown ad is used up, so the next one is requested as soon as it closes.
    Load();
}

}  // namespace NBPluginSDK
