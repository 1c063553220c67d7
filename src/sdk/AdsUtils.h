#pragma once
#include <string>

#include "framework/NBEventManager.h"
#include "framework/NBSingleton.h"

namespace Qiro {

// The game's one call for a rewarded video. Without permission, or without a loaded
// video, it tells the player so in a native dialog. Otherwise it plays the video and
// waits: when the reward callback comes ("RewardedVideoOverADS"), the caller's handler
// runs once with the event's name and its bool, true when the player earned the reward.
// A video closed before the reward callback never calls the handler; the next
// ShowRewardedVideo replaces it. The messages follow the system language ("zh-cn" or any
// other), chosen at the first call.
class AdsUtils : public Nimbo::NBSingleton<AdsUtils> {
public:
    static constexpr const char* kNoPermissionZh = "没有权限，无法获得广告!";
    static constexpr const char* kNoPermission = "No Permission!";
    static constexpr const char* kNoReadyZh = "视频广告未填充!";
    static constexpr const char* kNoReady = "No RewardedVideo!";
    static constexpr const char* kCloseBtnZh = "关闭";
    static constexpr const char* kCloseBtn = "close";

    ~AdsUtils();

    void ShowRewardedVideo(Nimbo::NBEventHandler handler);
    bool IsWaiting() const { return static_cast<bool>(m_Handler); }

private:
    void InitTexts();
    void OnRewardedVideoOver(const std::string& tag, const Nimbo::NBEventArgs& args);

    bool m_IsInit = false;
    std::string m_NoPermission;
    std::string m_NoReady;
    std::string m_CloseBtn;
    Nimbo::NBEventHandler m_Handler;
};

}  // namespace Qiro
