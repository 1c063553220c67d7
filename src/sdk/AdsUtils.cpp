/*
 * Turns a rewarded video into a single callback. ShowRewardedVideo checks permission, then
 * readiness, stores the handler and subscribes; OnRewardedVideoOver unsubscribes and passes the
 * result on.
 */
#include "sdk/AdsUtils.h"


#include "framework/LMHelpUtils.h"
#include "sdk/LMADSManager.h"
#include "ui/NBDialogManager.h"

namespace Qiro {

using Lumo::LMADSManager;

AdsUtils::~AdsUtils() {
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void AdsUtils::InitTexts() {
    m_IsInit = true;
    const bool zh = Lumo::LMHelpUtils::SystemLanguage() == "zh-cn";
    m_NoPermission = zh ? kNoPermissionZh : kNoPermission;
    m_NoReady = zh ? kNoReadyZh : kNoReady;
    m_CloseBtn = zh ? kCloseBtnZh : kCloseBtn;
}

void AdsUtils::ShowRewardedVideo(Nimbo::NBEventHandler handler) {
    if (!m_IsInit) InitTexts();
    // Either refusal returns before the handler is stored: the new handler is dropped, and one
    // that already waits stays.
    if (!LMADSManager::AdsIsPermission(LMADSManager::RewardedvideoAdsID)) {
        Nimbo::NBDialogManager::SP().ShowDialogClose("", m_NoPermission, m_CloseBtn, nullptr);
        return;
    }
    if (!LMADSManager::AdsIsReady(LMADSManager::RewardedvideoAdsID)) {
        Nimbo::NBDialogManager::SP().ShowDialogClose("", m_NoReady, m_CloseBtn, nullptr);
        return;
    }
    // Handler and subscription are in place before the show, so a callback that comes during it is
    // not lost.
    m_Handler = std::move(handler);
    Nimbo::NBEventManager::SP().AddEvent(
        LMADSManager::RewardedVideoOver_ADS, [this](const std::string& tag, const Nimbo::NBEventArgs& args) { OnRewardedVideoOver(tag, args); },
        this);
    LMADSManager::ShowRewardedVideo();
}

void AdsUtils::OnRewardedVideoOver(const std::string& tag, const Nimbo::NBEventArgs& args) {
    Nimbo::NBEventManager::SP().RemoveEvent(LMADSManager::RewardedVideoOver_ADS, this);
    if (!m_Handler) return;
    bool rewarded = false;
    if (!args.Read(tag, rewarded)) return;
    // The member is emptied before the call, so the handler may start another video without its
    // new handler being wiped afterwards.
    const Nimbo::NBEventHandler handler = std::move(m_Handler);
    m_Handler = nullptr;
    handler(tag, Nimbo::NBEventArgs{rewarded});
}

}  // namespace Qiro
