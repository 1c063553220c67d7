/*
 * Checks the interstitial and rewarded-video units by themselves, against a plug-in whose answers
 * each test chooses. ScriptedRun boots the system without the SDK configurations, then hands a
 * ScriptedSystem to NBPluginSDKMgr, which is how the units reach the plug-in. A test builds its
 * unit with nothing but an id, sets the ready and permission flags through the ads pointer, and
 * calls the unit. It then compares the returned NBAdsCode with what the plug-in recorded. Interval
 * behaviour depends on game time, so those tests advance the harness between calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/NBADSPlugin.h"
#include "sdk/NBInterstitialUnit.h"
#include "sdk/NBPluginSDKMgr.h"
#include "sdk/NBRewardedvideoUnit.h"
#include "sdk/NBSystem.h"
#include "SdkTestSupport.h"

using NBPluginSDK::NBAdsCode;
using namespace sdk_testing;

namespace {

// A plug-in whose answers the test sets, recording the units it was asked to show and
// the pause-on-background requests.
class ScriptedAds final : public NBPluginSDK::NBADSPlugin {
public:
    // Both answers ignore the id they are asked about, so one flag governs whatever units a test
    // creates.
    bool ready = true;
    bool permission = true;
    std::vector<std::string> shown;
    void Create(const std::string&) override {}
    void LoadAds(const std::string&) override { ++loads; }
    void ShowAds(const std::string& name) override { shown.push_back(name); }
    void HideAds(const std::string&) override {}
    bool AdsIsReady(const std::string&) override { return ready; }
    void ForceUpdatePosition(const std::string&, int, int) override {}
    void Destory(const std::string&) override {}
    bool IsPermission(const std::string&) override { return permission; }
    // Counts loads over all ids together, so a test with two units reads their sum.
    int loads = 0;
};

class ScriptedSystem final : public NBPluginSDK::NBSystem {
public:
    // Writes the address of its own member into the caller's pointer. That pointer is therefore
    // usable for as long as this system stays alive, and no longer.
    explicit ScriptedSystem(ScriptedAds*& ads) { ads = &m_Ads; }
    void InitADS(const std::string&, float) override {}
    void InitAnalysis(const std::string&) override {}
    void InitOtherSDK(const std::string&) override {}
    void SetAppPauseOnBackground(bool pause) override { pauses.push_back(pause); }
    std::string ChannelName() override { return "scripted"; }
    NBPluginSDK::NBADSPlugin* NBADSPlugin() override { return &m_Ads; }
    NBPluginSDK::NBAnalysisPlugin* NBAnalysisPlugin() override { return nullptr; }
    NBPluginSDK::NBOtherSDKPlugin* NBOtherSDKPlugin() override { return nullptr; }
    std::vector<bool> pauses;

private:
    ScriptedAds m_Ads;
};

// The whole system on content without SDK assets, with the scripted plug-in installed.
struct ScriptedRun {
    ContentCopy content;
    std::unique_ptr<testing_support::Harness> h;
    // Neither pointer owns anything: the manager holds the system after Init, and the plug-in is a
    // member of that system.
    ScriptedAds* ads = nullptr;
    ScriptedSystem* system = nullptr;

    ScriptedRun() {
        // The files have to go before Boot, which reads the content path. Without them start-up
        // creates no units of its own, so what the scripted plug-in records comes from the test's
        // units.
        for (const char* name : {"NBOtherSDKCfg.bytes", "NBAnalyticsCfg.bytes", "NBADSCfg.bytes"}) content.Remove(name);
        SdkRun run;
        run.content = content.Path();
        h = Boot(run);
        auto installed = std::make_unique<ScriptedSystem>(ads);
        // Taken before the move, because installed is null once the manager has received it.
        system = installed.get();
        NBPluginSDK::NBPluginSDKMgr::Init(std::move(installed));
    }
};

TEST(AdsUnitsTest, AnInterstitialWithAnIntervalShowsOnlyOnceTheIntervalHasPassed) {
    ScriptedRun r;
    NBPluginSDK::NBInterstitialUnit unit("interstitial");
    unit.Create();
    // With false the unit waits for requests, and 2 is the interval in seconds. The clock starts
    // at zero, so the very first request is refused as well.
    unit.Init(false, 2);
    EXPECT_EQ(unit.ShowAds(), NBAdsCode::None);
    r.h->StepSeconds(1.9f);
    EXPECT_EQ(unit.ShowAds(), NBAdsCode::None);
    // 1.9 + 0.2 = 2.1 s passes the interval of 2 s. This holds because the refused request at 1.9
    // s left the clock running instead of restarting it.
    r.h->StepSeconds(0.2f);
    EXPECT_TRUE(unit.TimeFull());
    EXPECT_FALSE(unit.Timing()) << "the clock waits for the show";

    // A request that finds no loaded ad must not use up the elapsed interval. If it did, the OK
    // below would need another two seconds of stepping.
    r.ads->ready = false;
    EXPECT_EQ(unit.ShowAds(), NBAdsCode::NoReady);
    EXPECT_TRUE(unit.TimeFull()) << "a show that did not happen keeps the allowance";
    r.ads->ready = true;
    EXPECT_EQ(unit.ShowAds(), NBAdsCode::OK);
    EXPECT_EQ(r.ads->shown.size(), 1u);
    EXPECT_FALSE(unit.TimeFull());
    EXPECT_TRUE(unit.Timing());
    EXPECT_EQ(unit.ShowAds(), NBAdsCode::None) << "the interval starts again";
    r.h->StepSeconds(2.1f);
    EXPECT_EQ(unit.ShowAds(), NBAdsCode::OK);
}

TEST(AdsUnitsTest, AnAutomaticInterstitialShowsByItselfAndRefusesRequests) {
    ScriptedRun r;
    NBPluginSDK::NBInterstitialUnit unit("interstitial");
    unit.Create();
    unit.Init(true, 1);
    EXPECT_EQ(unit.ShowAds(), NBAdsCode::None);
    r.ads->ready = false;
    // The interval of 1 s is over but nothing is loaded, so the time stays full instead of
    // starting again. That is why a single frame is enough for the show once ready turns true.
    r.h->StepSeconds(1.1f);
    EXPECT_TRUE(r.ads->shown.empty());
    EXPECT_GE(unit.CurTime(), 1.0f) << "it keeps trying while no ad is loaded";
    r.ads->ready = true;
    r.h->Step();
    EXPECT_EQ(r.ads->shown.size(), 1u);
    EXPECT_LT(unit.CurTime(), 0.1f);
    // Counted from the first show, 1.05 s is one full interval but not two, which gives exactly
    // one more show.
    r.h->StepSeconds(1.05f);
    EXPECT_EQ(r.ads->shown.size(), 2u);
    EXPECT_EQ(unit.ShowAds(), NBAdsCode::None);
    EXPECT_EQ(r.ads->shown.size(), 2u);
}

TEST(AdsUnitsTest, ARewardedVideoNeedsPermissionThenALoadedAd) {
    struct Case {
        bool permission, ready;
        NBAdsCode code;
    };
    // The case with neither permission nor a loaded ad decides the order of the checks: it answers
    // NoPermission, so permission is tested before readiness.
    for (const Case& c : {Case{false, true, NBAdsCode::NoPermission}, Case{false, false, NBAdsCode::NoPermission},
                          Case{true, false, NBAdsCode::NoReady}, Case{true, true, NBAdsCode::OK}}) {
        ScriptedRun r;
        NBPluginSDK::NBRewardedvideoUnit unit("rewardedvideo");
        unit.Create();
        r.ads->permission = c.permission;
        r.ads->ready = c.ready;
        EXPECT_EQ(unit.ShowAds(), c.code);
        EXPECT_EQ(r.ads->shown.size(), c.code == NBAdsCode::OK ? 1u : 0u);
    }
}

TEST(AdsUnitsTest, FullScreenAdsKeepTheAppFromPausingUntilClosedThenLoadAgain) {
    ScriptedRun r;
    NBPluginSDK::NBRewardedvideoUnit video("rewardedvideo");
    NBPluginSDK::NBInterstitialUnit interstitial("interstitial");
    video.Create();
    interstitial.Create();
    // The callbacks are called directly, without showing an ad, so the recorded pause requests
    // come from the callbacks alone. Opening or starting sends true and closing sends false, which
    // gives two pairs in call order.
    video.onAdStarted();
    video.onAdClosed();
    interstitial.onAdOpened();
    interstitial.onAdClosed();
    EXPECT_EQ(r.system->pauses, (std::vector<bool>{true, false, true, false}));
    // One load for each of the two closed units.
    EXPECT_EQ(r.ads->loads, 2);
}

}  // namespace
