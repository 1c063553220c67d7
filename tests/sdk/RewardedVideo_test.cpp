#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/bridge/DesktopDialogPlugin.h"
#include "framework/NBEventManager.h"
#include "sdk/AdsUtils.h"
#include "sdk/LMADSManager.h"
#include "sdk/NBAdsManager.h"
#include "SdkTestSupport.h"
#include "support/framework/EventRecorder.h"

using Lumo::LMADSManager;
using Qiro::AdsUtils;
using namespace sdk_testing;

namespace {

// What a caller of AdsUtils::ShowRewardedVideo was told: nothing yet, or the bool.
struct Answer {
    // One entry per call, so comparing with a one-element vector also proves that the caller was
    // not told twice.
    std::vector<bool> told;
    Nimbo::NBEventHandler Handler() {
        return [this](const std::string& tag, const Nimbo::NBEventArgs& args) {
            EXPECT_EQ(tag, LMADSManager::RewardedVideoOver_ADS);
            bool rewarded = false;
            // A failed read leaves the handler here, so told gets no entry rather than a false
            // that nobody sent.
            ASSERT_TRUE(args.Read(tag, rewarded));
            told.push_back(rewarded);
        };
    }
};

// The topmost dialog on the screen, or null when none is open.
const engine::DesktopDialogPlugin::Box* OpenBox() { return engine::BridgeModule::Current()->GetDialogPlugin().GetTop(); }

TEST(RewardedVideoTest, TheOutcomeOfTheVideoReachesTheWaitingCaller) {
    struct Case {
        const char* video;
        std::vector<bool> told;
        int rewardEvents;
    };
    // "other" and "none" differ: the first sends the event with false, the second sends no event,
    // so its caller hears nothing.
    for (const Case& c : {Case{"complete", {true}, 1}, Case{"other", {false}, 1}, Case{"none", {}, 0}}) {
        SCOPED_TRACE(c.video);
        auto h = Boot({.settings = std::string(R"({"video": ")") + c.video + R"(", "videoSeconds": 2})"});
        testing_support::EventRecorder events;
        ASSERT_TRUE(LMADSManager::AdsIsReady(LMADSManager::RewardedvideoAdsID));
        Answer answer;
        AdsUtils::SP().ShowRewardedVideo(answer.Handler());
        h->Step();
        ASSERT_NE(Plugin().GetFullScreen(), nullptr) << "the video is on the screen";
        EXPECT_TRUE(AdsUtils::SP().IsWaiting());

        // Halfway through the two seconds set above, so the video is still playing.
        h->StepSeconds(1);
        EXPECT_TRUE(answer.told.empty()) << "nothing is told while the video plays";
        WatchToTheEnd(*h);
        EXPECT_EQ(answer.told, c.told);
        EXPECT_EQ(events.Count(LMADSManager::RewardedVideoOver_ADS), c.rewardEvents);
        EXPECT_NE(Plugin().GetFullScreen(), nullptr) << "the video waits for its close control";

        TapClose(*h);
        EXPECT_EQ(Plugin().GetFullScreen(), nullptr);
        EXPECT_EQ(answer.told, c.told) << "closing tells nothing more";
        h->Step(3);
        EXPECT_TRUE(LMADSManager::AdsIsReady(LMADSManager::RewardedvideoAdsID)) << "the next video loads once one closes";
        EXPECT_EQ(OpenBox(), nullptr);
    }
}

TEST(RewardedVideoTest, AVideoClosedWithoutARewardDropsItsCallerAtTheNextShow) {
    auto h = Boot({.settings = R"({"video": "none", "videoSeconds": 1})"});
    Answer first, second;
    AdsUtils::SP().ShowRewardedVideo(first.Handler());
    h->Step();
    WatchToTheEnd(*h);
    TapClose(*h);
    h->Step(3);
    EXPECT_TRUE(AdsUtils::SP().IsWaiting()) << "the first caller is still stored";

    Plugin().SetNextVideoOutcome(engine::VideoOutcome::Complete);
    AdsUtils::SP().ShowRewardedVideo(second.Handler());
    h->Step();
    WatchToTheEnd(*h);
    // A first handler left registered would hear true here, for a video it did not ask for.
    EXPECT_TRUE(first.told.empty());
    EXPECT_EQ(second.told, std::vector<bool>{true});
    EXPECT_FALSE(AdsUtils::SP().IsWaiting());
    TapClose(*h);

    // The chosen outcome was for one video: the settings' "none" is back.
    h->Step(3);
    Answer third;
    AdsUtils::SP().ShowRewardedVideo(third.Handler());
    h->Step();
    WatchToTheEnd(*h);
    EXPECT_TRUE(third.told.empty());
}

TEST(RewardedVideoTest, WithoutPermissionOrWithoutAVideoThePlayerIsToldInTheirLanguage) {
    struct Case {
        const char* settings;
        engine::SystemLanguage language;
        const char* message;
        const char* close;
    };
    // Permission is refused for the one unit or for the whole plug-in, and a load that stays
    // silent counts as no video just like one that fails. The Japanese case shows the fallback: a
    // language without its own texts gets the English ones.
    for (const Case& c : {Case{R"({"units": {"rewardedvideo": {"permission": false}}})", engine::SystemLanguage::English,
                               "No Permission!", "close"},
                          Case{R"({"permission": false})", engine::SystemLanguage::ChineseSimplified, "没有权限，无法获得广告!", "关闭"},
                          Case{R"({"load": "silent"})", engine::SystemLanguage::English, "No RewardedVideo!", "close"},
                          Case{R"({"load": "fails"})", engine::SystemLanguage::ChineseSimplified, "视频广告未填充!", "关闭"},
                          Case{R"({"load": "silent"})", engine::SystemLanguage::Japanese, "No RewardedVideo!", "close"}}) {
        SCOPED_TRACE(c.settings);
        SdkRun run;
        run.settings = c.settings;
        run.language = c.language;
        auto h = Boot(run);
        Answer answer;
        AdsUtils::SP().ShowRewardedVideo(answer.Handler());
        h->Step();
        EXPECT_EQ(Plugin().GetFullScreen(), nullptr);
        // No video opened, so no reward event will come to release the caller; it must not be left
        // stored.
        EXPECT_FALSE(AdsUtils::SP().IsWaiting());
        const engine::DesktopDialogPlugin::Box* box = OpenBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title, "");
        EXPECT_EQ(box->message, c.message);
        ASSERT_EQ(box->buttons.size(), 1u);
        EXPECT_EQ(box->buttons[0].text, c.close);
    }
}

}  // namespace
