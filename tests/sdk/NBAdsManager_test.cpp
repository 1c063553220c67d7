/*
 * Checks the path of an ad from the static LMADSManager calls through the adapter and NBAdsManager
 * down to the desktop plug-in, and the events that come back. Boot leaves an initialised adapter
 * with its units loaded, so most tests can show ads straight away. Settings passed to Boot shorten
 * ads or make loads fail, and stepping the harness plays out delays, reloads and closing. Results
 * are read both as codes from the manager and as the unit state the plug-in keeps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "framework/NBDirector.h"
#include "framework/NBEventManager.h"
#include "sdk/LMADSManager.h"
#include "sdk/NBAdsManager.h"
#include "sdk/NBAdsToLMAdsAdpater.h"
#include "SdkTestSupport.h"
#include "support/framework/EventRecorder.h"

using Lumo::LMADSManager;
using NBPluginSDK::NBAdsCode;
using NBPluginSDK::NBAdsManager;
using namespace sdk_testing;

namespace {

const engine::DesktopSdkPlugin::Unit& Unit(const std::string& id) {
    auto it = Plugin().GetUnits().find(id);
    // Uses EXPECT because ASSERT can't be used in a function that returns a value. The missing id
    // is recorded as a failure, and the empty unit below lets the caller go on without
    // dereferencing end().
    EXPECT_NE(it, Plugin().GetUnits().end()) << id;
    static const engine::DesktopSdkPlugin::Unit none;
    return it == Plugin().GetUnits().end() ? none : it->second;
}

TEST(NBAdsManagerTest, OffAndroidSimplifiedChineseAdsUseTheZhIds) {
    struct Case {
        engine::RuntimePlatform platform;
        engine::SystemLanguage language;
        const char* suffix;
    };
    // The suffix needs both conditions. Traditional Chinese off Android and Simplified Chinese on
    // Android each meet one of them and keep the plain ids.
    for (const Case& c : {Case{engine::RuntimePlatform::LinuxPlayer, engine::SystemLanguage::ChineseSimplified, "-zh"},
                          Case{engine::RuntimePlatform::LinuxPlayer, engine::SystemLanguage::ChineseTraditional, ""},
                          Case{engine::RuntimePlatform::LinuxPlayer, engine::SystemLanguage::English, ""},
                          Case{engine::RuntimePlatform::Android, engine::SystemLanguage::ChineseSimplified, ""},
                          Case{engine::RuntimePlatform::Android, engine::SystemLanguage::Korean, ""}}) {
        SCOPED_TRACE(std::string(engine::SystemLanguageName(c.language)) + c.suffix);
        SdkRun run;
        run.language = c.language;
        run.platform = c.platform;
        auto h = Boot(run);
        const std::string suffix = c.suffix;
        EXPECT_EQ(LMADSManager::BannerAdsID, "banner" + suffix);
        EXPECT_EQ(LMADSManager::RectAdsID, "rect" + suffix);
        EXPECT_EQ(LMADSManager::InterstitialAdsID, "interstitial" + suffix);
        EXPECT_EQ(LMADSManager::RewardedvideoAdsID, "rewardedvideo" + suffix);
        // The ids are read from LMADSManager instead of being spelled out, so this checks the
        // units under the names that callers will really use.
        for (const std::string& id : {LMADSManager::BannerAdsID, LMADSManager::RectAdsID, LMADSManager::InterstitialAdsID,
                                      LMADSManager::RewardedvideoAdsID}) {
            EXPECT_TRUE(Unit(id).created) << id;
            // Exactly one load: start-up has to ask for the ad, but not twice.
            EXPECT_EQ(Unit(id).loads, 1) << id;
            EXPECT_TRUE(LMADSManager::AdsIsReady(id)) << id;
        }
    }
}

TEST(NBAdsManagerTest, AdsStartATenthOfASecondAfterLaunchWithTheInverseUIScale) {
    testing_support::HarnessOptions options;
    options.content = testing_support::FixtureContent("sdk-basic");
    options.install = escape_system::InstallEscapeSystem;
    options.width = 1080;
    options.height = 1920;
    // Built by hand because Boot returns with the adapter already installed, which is too late to
    // watch the delay.
    testing_support::Harness h(options);
    EXPECT_EQ(LMADSManager::Adapter(), nullptr);
    // Five frames end before the delay is over and seven end after it, so the check doesn't depend
    // on the exact frame.
    h.Step(5);
    EXPECT_EQ(LMADSManager::Adapter(), nullptr) << "not before 0.1 s";
    h.Step(2);
    ASSERT_NE(LMADSManager::Adapter(), nullptr);
    ASSERT_FLOAT_EQ(Nimbo::NBDirector::SP()->UIScale(), 0.5f);
    // The plug-in gets the reciprocal of the UI scale: 1 / 0.5 = 2.0 on this 1080 by 1920 screen.
    EXPECT_FLOAT_EQ(Plugin().GetScaleFactor(), 2.0f);
}

TEST(NBAdsManagerTest, TheAdapterAnswersErrorBeforeItsInitAndInitialisesOnce) {
    SdkRun run;
    run.language = engine::SystemLanguage::ChineseSimplified;
    auto h = Boot(run);
    // A second adapter that is never initialised, next to the installed one. The ids it is asked
    // about were set by the installed one during Boot, so the refusals come from the missing Init
    // and not from unknown ids.
    Lumo::NBAdsToLMAdsAdpater adapter;
    EXPECT_FALSE(adapter.IsInit());
    EXPECT_EQ(adapter.ShowInterstitial(), static_cast<int>(NBAdsCode::Error));
    EXPECT_EQ(adapter.ShowRewardedVideo(), static_cast<int>(NBAdsCode::Error));
    EXPECT_FALSE(adapter.AdsIsReady(LMADSManager::RewardedvideoAdsID));
    EXPECT_FALSE(adapter.AdsIsPermission(LMADSManager::RewardedvideoAdsID));
    adapter.ShowBanner(LMADSManager::BannerAdsID);
    // ShowBanner returns nothing, so the refusal can only be seen in the plug-in's unit.
    EXPECT_FALSE(Unit(LMADSManager::BannerAdsID).shown);

    // The cast relies on Boot having installed this adapter type. A test that puts in another
    // adapter must not copy it.
    auto& installed = static_cast<Lumo::NBAdsToLMAdsAdpater&>(*LMADSManager::Adapter());
    EXPECT_TRUE(installed.IsInit());
    // Passes an empty configuration. A repeated Init that took effect could change the ids or the
    // eight units, and both are checked as unchanged.
    installed.Init("{}", 1, true);
    EXPECT_EQ(LMADSManager::BannerAdsID, "banner-zh") << "a second Init does nothing";
    EXPECT_EQ(Plugin().GetUnits().size(), 8u);
}

TEST(NBAdsManagerTest, UnknownIdsAreIgnoredAndShowReportsNull) {
    auto h = Boot({});
    NBAdsManager& ads = NBAdsManager::SP();
    // Null means that there is no unit for the id, in contrast to NoReady, where the unit exists
    // but has no loaded ad.
    EXPECT_EQ(ads.ShowAds("never-made"), NBAdsCode::Null);
    EXPECT_EQ(ads.ShowAds("never-made", {1, 2}, engine::Camera::GetMain()), NBAdsCode::Null);
    EXPECT_FALSE(ads.AdsIsReady("never-made"));
    EXPECT_FALSE(ads.AdsIsPermission("never-made"));
    ads.HideAds("never-made");
    ads.ForceUpdatePosition("never-made", 3, 4);
    h->Step();
    EXPECT_FALSE(Plugin().GetUnits().contains("never-made")) << "nothing reached the plug-in";
    // The listener ignores events for ids without a unit.
    ads.onAdLoaded("never-made");
    ads.onAdRewarded("never-made", "complete", 1);
    h->Step();
}

TEST(NBAdsManagerTest, BannersShowHideAndMoveToTheScreenPointOfAWorldPosition) {
    auto h = Boot({});
    LMADSManager::ShowBanner(LMADSManager::BannerAdsID);
    EXPECT_TRUE(Unit("banner").shown);
    EXPECT_FALSE(Unit("banner").position) << "at its default place";
    engine::Camera* camera = engine::Camera::GetMain();
    // Starts from a screen point so that the expected result is known. The call below gets the
    // world x and y and has to turn them back into pixels.
    const engine::Vector3 world = camera->ScreenToWorldPoint({200.5f, 100.25f, 10});
    LMADSManager::ShowBanner(LMADSManager::RectAdsID, {world.x, world.y}, camera);
    ASSERT_TRUE(Unit("rect").position);
    // World points map to a screen measured from the bottom, the plug-in measures from the top.
    // With a height of 960, y is 960 - 100.25 = 859.75, cut to 859, and x is 200.5, cut to 200.
    EXPECT_EQ(*Unit("rect").position, engine::Vector2(200, 859)) << "whole pixels from the top left";
    // These values are already plug-in pixels and arrive unchanged, without the conversion from
    // world to screen or the flip of y.
    LMADSManager::ForceUpdatePosition(LMADSManager::RectAdsID, 10, 20);
    EXPECT_EQ(*Unit("rect").position, engine::Vector2(10, 20));
    LMADSManager::HideBanner(LMADSManager::BannerAdsID);
    EXPECT_FALSE(Unit("banner").shown);
    EXPECT_TRUE(Unit("rect").shown);
}

TEST(NBAdsManagerTest, TheInterstitialShowsWhenLoadedAndLoadsAgainOnceClosed) {
    auto h = Boot({.settings = R"({"interstitialSeconds": 1})"});
    EXPECT_EQ(LMADSManager::ShowInterstitial(), static_cast<int>(NBAdsCode::OK));
    // The request returns OK at once, but the ad is looked for on the screen after a frame.
    h->Step();
    ASSERT_NE(Plugin().GetFullScreen(), nullptr);
    EXPECT_EQ(Plugin().GetFullScreen()->kind, engine::AdKind::Interstitial);
    EXPECT_EQ(LMADSManager::ShowInterstitial(), static_cast<int>(NBAdsCode::NoReady)) << "the ad on the screen was used up";
    WatchToTheEnd(*h);
    TapClose(*h);
    h->Step(2);
    // The first load was made at start-up and the second follows the closing, which makes the next
    // request succeed.
    EXPECT_EQ(Unit("interstitial").loads, 2);
    EXPECT_EQ(LMADSManager::ShowInterstitial(), static_cast<int>(NBAdsCode::OK));
}

TEST(NBAdsManagerTest, AFailedLoadAsksAgainEvery45SecondsUntilOneLoads) {
    // Makes the first two loads of this unit fail. Loads then fall at about 0, 45 and 90 s, and
    // the third succeeds.
    auto h = Boot({.settings = R"({"units": {"interstitial": {"failures": 2}}})"});
    NBPluginSDK::NBAdsUnit* unit = NBAdsManager::SP().GetUnit("interstitial");
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->IsFailed());
    EXPECT_EQ(LMADSManager::ShowInterstitial(), static_cast<int>(NBAdsCode::NoReady));
    // The checks at 44 s and 46 s enclose the reload at 45 s, one second to each side.
    h->StepSeconds(44);
    EXPECT_EQ(Unit("interstitial").loads, 1);
    h->StepSeconds(2);
    EXPECT_EQ(Unit("interstitial").loads, 2) << "the first reload, 45 s after the failure";
    EXPECT_TRUE(unit->IsFailed());
    // Brings the total to 91 s, just past the second reload. The wait was counted afresh from the
    // second failure.
    h->StepSeconds(45);
    EXPECT_EQ(Unit("interstitial").loads, 3);
    EXPECT_FALSE(unit->IsFailed());
    // More than two further intervals, so a timer left running after the success would show up as
    // extra loads.
    h->StepSeconds(100);
    EXPECT_EQ(Unit("interstitial").loads, 3) << "no reload once an ad has loaded";
    EXPECT_EQ(LMADSManager::ShowInterstitial(), static_cast<int>(NBAdsCode::OK));
    EXPECT_EQ(Unit("banner").loads, 1) << "the other units loaded at once";
}

TEST(NBAdsManagerTest, RemoveAdsDestroysEveryUnitButTheRewardedVideo) {
    auto h = Boot({.settings = R"({"videoSeconds": 1})"});
    LMADSManager::ShowBanner(LMADSManager::BannerAdsID);
    // Created before the events it should record, since the reward is posted later in the test.
    testing_support::EventRecorder events;
    // The removal is triggered by the event alone, without a direct call to the manager.
    Nimbo::NBEventManager::SP().ExecuteEvent(NBAdsManager::Remove_ADS);
    EXPECT_TRUE(NBAdsManager::SP().IsRemoveAds());
    EXPECT_EQ(NBAdsManager::SP().GetUnitCount(), 1u);
    for (const char* id : {"banner", "rect", "interstitial"}) EXPECT_FALSE(Plugin().GetUnits().contains(id)) << "destroyed: " << id;

    LMADSManager::ShowBanner(LMADSManager::BannerAdsID);
    // The unit no longer exists, so the answer is Null and not NoReady. The banner request above
    // is ignored for the same reason.
    EXPECT_EQ(LMADSManager::ShowInterstitial(), static_cast<int>(NBAdsCode::Null));
    EXPECT_FALSE(LMADSManager::AdsIsReady(LMADSManager::InterstitialAdsID));
    EXPECT_EQ(LMADSManager::ShowRewardedVideo(), static_cast<int>(NBAdsCode::OK));
    h->Step();
    WatchToTheEnd(*h);
    ASSERT_NE(events.Last(LMADSManager::RewardedVideoOver_ADS), nullptr);
    // TryGet gives an optional, so an event without the argument fails the comparison just as
    // false would. True is expected because the video was watched to its end.
    EXPECT_EQ(events.Last(LMADSManager::RewardedVideoOver_ADS)->args.TryGet<bool>(0), true);
}

}  // namespace

TEST(NBAdsManagerTest, AFingerMeetsTheFullScreenAdFirstAndClosesItOnceItHasEnded) {
    // The ad runs for 2 s, which is longer than the first attempt to close it and shorter than the
    // second.
    auto h = Boot({.settings = R"({"interstitialSeconds": 2})"});
    engine::drive::Driver& finger = h->Drive();
    EXPECT_EQ(finger.CloseAd(1).Message(), "no full-screen ad open after 1 s");
    ASSERT_EQ(LMADSManager::ShowInterstitial(), static_cast<int>(NBAdsCode::OK));
    h->Step();
    // The driver reports the covering ad in its outcome instead of tapping through to the title.
    const engine::drive::Outcome covered = finger.Tap("RateLink");
    EXPECT_NE(covered.Message().find("RateLink is covered by the full-screen ad"), std::string::npos) << covered.Message();
    // One second of waiting ends while the ad is still playing, so the attempt fails and the ad
    // has to be there afterwards.
    EXPECT_NE(finger.CloseAd(1).Message().find("the full-screen ad 'interstitial' playing"), std::string::npos)
        << "it cannot be closed before it has ended";
    ASSERT_NE(Plugin().GetFullScreen(), nullptr);
    // The limit of 5 s is more than what is left of the ad, so the driver can wait for the end and
    // then close it.
    const engine::drive::Outcome closed = finger.CloseAd(5);
    EXPECT_TRUE(closed) << closed.Message();
    EXPECT_EQ(Plugin().GetFullScreen(), nullptr) << "closed by a tap on its close control";
    EXPECT_TRUE(finger.Tap("RateLink")) << "the title takes taps again";
}
