/*
 * Exercises the desktop's simulated ads SDK through the Java bridge: an init call yields an
 * object, on which units are created, loaded and shown by id, and answers come back to a listener
 * proxy. A call only queues its callbacks; the next frame delivers them from the plug-in's thread
 * while the main thread waits, so tests step between a call and its check. StandInRun sets this up
 * and records what the listener hears, with an optional settings file that decides how loads and
 * videos turn out. The settings reader and the Java class replacements are tested without a full
 * engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/bridge/AdScreenPresenter.h"
#include "engine/bridge/BridgeModule.h"
#include "engine/bridge/DesktopJavaLang.h"
#include "engine/bridge/DesktopSdkPlugin.h"
#include "engine/bridge/DesktopSdkSettings.h"
#include "engine/bridge/SdkPlugin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "support/BareRuntime.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace {

using engine::JavaArgs;
using engine::JavaValue;
using engine::SdkPlugin;

// The units the tests name by id. The reward of 5 comes back in "onAdRewarded video complete 5",
// and the banner's 300 by 50 becomes 600 by 100 pixels at the scale of 2 that StandInRun passes.
constexpr const char* kAdsConfiguration = R"({"units": {
    "banner": {"kind": "banner", "size": [300, 50]},
    "interstitial": {"kind": "interstitial"},
    "video": {"kind": "rewardedvideo", "reward": 5}}})";

// What a listener proxy was called with: "method id ...", the thread and the frame.
struct Heard {
    std::string call;
    // Compared with the test's own thread and the plug-in's, to tell where the callback ran.
    std::thread::id thread;
    long long frame;
};

// Notes the touches and the back key the game still sees, and the frame of its Update.
class GameSide final : public engine::Component {
public:
    // Adds up the touch count of each frame, so one tap can count more than once. The tests
    // therefore ask only whether it is zero.
    int touchesSeen = 0;
    int backKeys = 0;
    // Starts at -1, which no frame has, so an Update that never ran cannot pass for one in frame
    // 0.
    long long lastUpdate = -1;
    void Update() override {
        touchesSeen += engine::Input::GetTouchCount();
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ++backKeys;
        lastUpdate = engine::Time::GetFrameCount();
    }
};

// An engine on an empty scene with the SDK stand-in's ads initialised, the way the SDK
// bridge calls it, and a listener proxy that notes every callback.
class StandInRun {
public:
    explicit StandInRun(const std::string& settings = {}) : m_Content("escape-sdk-stand-in") {
        m_Content.Write("ProjectSettings.json", R"({"scenes": ["Empty"]})");
        m_Content.Write("Scenes/Empty.json", R"({"objects": []})");
        testing_support::HarnessOptions options;
        options.content = m_Content.Path();
        // Booting is put off because the harness must exist before its data path is known, and the
        // settings have to lie there before the engine starts.
        options.boot = false;
        h = std::make_unique<testing_support::Harness>(options);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before Boot.
        if (!settings.empty()) std::ofstream(h->DataPath() / engine::DesktopSdkSettings::kFileName) << settings;
        h->Boot();
        game = &engine::GameObject::Create("Game").AddComponent<GameSide>();
        bridge = engine::JavaBridge::Current();
        // The proxy captures this object and writes to its list, so a StandInRun must stay where
        // it was built for as long as callbacks can arrive.
        listener = bridge->CreateProxy(SdkPlugin::kListenerInterface, [this](std::string_view method, const JavaArgs& args) {
            std::string call(method);
            for (const JavaValue& arg : args) {
                // Strings are added as they are and numbers cut to whole ones, so a call reads
                // like "onAdRewarded video complete 5". An argument that is neither leaves no
                // trace in the record.
                if (arg.AsString()) call += " " + *arg.AsString();
                if (arg.AsFloat()) call += " " + std::to_string(static_cast<int>(*arg.AsFloat()));
            }
            // NOTE: runs on the plug-in's thread; the main thread waits for it meanwhile.
            heard.push_back({call, std::this_thread::get_id(), engine::Time::GetFrameCount()});
            return JavaValue();
        });
        const JavaValue wrapper = bridge->CallStatic(SdkPlugin::kEntryClass, SdkPlugin::kInitAds, {kAdsConfiguration, 2.0f, listener});
        // The init call answers with an object, and the later create, load and show calls are made
        // on it rather than on the class.
        ads = *wrapper.AsObject();
    }

    JavaValue Ads(const char* method, JavaArgs args) { return bridge->Call(ads, method, args); }
    // Creates and loads a unit, and lets the load be answered.
    void Ready(const char* id) {
        Ads(SdkPlugin::kCreate, {id});
        Ads(SdkPlugin::kLoadAds, {id});
        // One frame is enough for an answer, whichever it is: a unit set to fail or stay silent is
        // not ready after this, despite the method's name.
        h->Step();
    }
    engine::DesktopSdkPlugin& Plugin() { return h->Engine().GetModule<engine::BridgeModule>()->GetSdkPlugin(); }
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const Heard& one : heard) calls.push_back(one.call);
        return calls;
    }

    // Declared before the harness so that it is destroyed after it: the content folder is still
    // there while the engine shuts down.
    testing_support::TempFolder m_Content;
    std::unique_ptr<testing_support::Harness> h;
    GameSide* game = nullptr;
    engine::JavaBridge* bridge = nullptr;
    engine::JavaObjectRef listener;
    engine::JavaObjectRef ads;
    std::vector<Heard> heard;
};

TEST(DesktopSdkPluginTest, CallbacksComeFromThePluginThreadAtTheStartOfTheNextFrame) {
    StandInRun run;
    run.Ads(SdkPlugin::kCreate, {"interstitial"});
    run.Ads(SdkPlugin::kLoadAds, {"interstitial"});
    EXPECT_TRUE(run.heard.empty()) << "nothing is called back during the call";
    // The answer to the load is already queued here, while the create call has queued nothing; the
    // listener hears of it in the step below.
    EXPECT_EQ(run.Plugin().GetPendingCallbackCount(), 1u);
    run.h->Step();
    ASSERT_EQ(run.Calls(), std::vector<std::string>{"onAdLoaded interstitial"});
    EXPECT_NE(run.heard[0].thread, std::this_thread::get_id());
    EXPECT_EQ(run.heard[0].thread, run.Plugin().GetCallbackThreadId());
    // The listener noted the frame count during the callback, and it equals the count after the
    // step, so delivery happened within that one frame.
    EXPECT_EQ(run.heard[0].frame, engine::Time::GetFrameCount());
    EXPECT_EQ(run.game->lastUpdate, run.heard[0].frame) << "that frame's updates come after";
    EXPECT_TRUE(*run.Ads(SdkPlugin::kAdsIsReady, {"interstitial"}).AsBool());
    EXPECT_TRUE(*run.Ads(SdkPlugin::kIsPermission, {"interstitial"}).AsBool());
}

TEST(DesktopSdkPluginTest, TheSettingsFileDecidesLoadsFailuresPermissionAndTheChannel) {
    // Three kinds of load: the banner always fails, the video fails once and then succeeds, and
    // the interstitial never answers. The video also lacks permission, which is a matter apart
    // from loading.
    StandInRun run(R"({"channel": "oppo", "units": {"banner": {"load": "fails"}, "video": {"failures": 1, "permission": false},
                       "interstitial": {"load": "silent"}}})");
    EXPECT_EQ(*run.bridge->CallStatic(SdkPlugin::kEntryClass, SdkPlugin::kGetChannelName).AsString(), "oppo");
    for (const char* id : {"banner", "video", "interstitial"}) run.Ready(id);
    // The video's single failure was used up by the first load, so this second one succeeds. That
    // accounts for its two entries in the calls below, while the silent interstitial has none.
    run.Ads(SdkPlugin::kLoadAds, {"video"});
    run.h->Step();
    EXPECT_EQ(run.Calls(), (std::vector<std::string>{"onAdFailedToLoad banner no fill (desktop stand-in)",
                                                     "onAdFailedToLoad video no fill (desktop stand-in)", "onAdLoaded video"}));
    EXPECT_FALSE(*run.Ads(SdkPlugin::kAdsIsReady, {"interstitial"}).AsBool()) << "a silent load never answers";
    EXPECT_FALSE(*run.Ads(SdkPlugin::kIsPermission, {"video"}).AsBool());
    EXPECT_TRUE(*run.Ads(SdkPlugin::kIsPermission, {"banner"}).AsBool());
    run.h->Logs().Expect("is not shown (no permission)");
    // The video is loaded by now, so only the missing permission can keep it off the screen.
    run.Ads(SdkPlugin::kShowAds, {"video"});
    EXPECT_EQ(run.Plugin().GetFullScreen(), nullptr);
}

TEST(DesktopSdkPluginTest, BadSettingsAreReportedByFileAndMemberAndKeepTheirDefaults) {
    // Each text is written as a settings file of its own. The diagnostic names the file, then the
    // path of the member, such as units.banner.failures, then what was expected there.
    struct Case {
        const char* text;
        const char* diagnostic;
    };
    for (const Case& c : {Case{R"({"channel": 3})", "DesktopSdk.json: channel: expected a string, found a number"},
                          Case{R"({"load": "sometimes"})", "DesktopSdk.json: load: expected \"loads\", \"fails\" or \"silent\""},
                          Case{R"({"units": {"banner": {"failures": -2}}})", "DesktopSdk.json: units.banner.failures: expected a count"},
                          Case{R"({"units": {"banner": true}})", "DesktopSdk.json: units.banner: expected an object"},
                          Case{R"({"video": "maybe"})", "DesktopSdk.json: video: expected \"complete\", \"other\" or \"none\""},
                          Case{R"({"videoSeconds": -1})", "DesktopSdk.json: videoSeconds: expected a number of seconds"},
                          Case{R"([1, 2])", "DesktopSdk.json: the file: expected an object, found an array"},
                          Case{R"({"channel": )", "DesktopSdk.json: not valid JSON"}}) {
        SCOPED_TRACE(c.text);
        testing_support::BareRuntime runtime;
        testing_support::TempFolder data("escape-sdk-settings");
        data.Write(engine::DesktopSdkSettings::kFileName, c.text);
        runtime.Logs().Expect(c.diagnostic);
        const engine::DesktopSdkSettings settings = engine::DesktopSdkSettings::Read(data.Path());
        // Exactly one message for each bad file: the reader neither stays silent nor reports the
        // same member twice.
        EXPECT_EQ(runtime.Logs().Count(c.diagnostic), 1);
        const engine::DesktopSdkSettings defaults;
        EXPECT_EQ(settings.channel, defaults.channel);
        // Asking for a unit the file does not mention must work as well and give the defaults, as
        // in the cases that have no units. A count of -2 is dropped for 0, not kept.
        EXPECT_EQ(settings.For("banner").failures, 0);
        EXPECT_EQ(settings.For("banner").load, engine::AdLoad::Loads);
        EXPECT_EQ(settings.video, engine::VideoOutcome::Complete);
        EXPECT_EQ(settings.videoSeconds, defaults.videoSeconds);
    }
    testing_support::TempFolder empty("escape-sdk-settings");
    EXPECT_EQ(engine::DesktopSdkSettings::Read(empty.Path()).channel, "default") << "no file: the defaults";
}

TEST(DesktopSdkPluginTest, AFullScreenAdTakesTheInputAndClosesOnlyOnceItHasEnded) {
    StandInRun run(R"({"video": "complete", "videoSeconds": 1})");
    run.Ready("video");
    run.Ads(SdkPlugin::kShowAds, {"video"});
    run.h->Step();
    ASSERT_NE(run.Plugin().GetFullScreen(), nullptr);
    EXPECT_FALSE(*run.Ads(SdkPlugin::kAdsIsReady, {"video"}).AsBool()) << "the ad on the screen is used up";
    // The position is computed by the presenter's own layout for this screen size, so the taps
    // follow the close control if the layout changes.
    const engine::Rect close = engine::AdScreenPresenter::LayOut(540, 960).close;

    // Three ways out are tried while the video still plays: the spot where the close control will
    // be, the middle of the screen and the back key.
    run.h->Tap(close.center());
    run.h->Tap({270, 480});
    run.h->Backend().PressKey(engine::KeyCode::Escape);
    run.h->Step(2);
    EXPECT_NE(run.Plugin().GetFullScreen(), nullptr) << "no close before the end";
    EXPECT_EQ(run.game->touchesSeen, 0) << "the game sees no touch";
    EXPECT_EQ(run.game->backKeys, 0) << "nor the back key";

    run.h->StepSeconds(1);
    // Reaching the end only marks the ad as ended; it stays on the screen until the player closes
    // it.
    ASSERT_TRUE(run.Plugin().GetFullScreen()->ended);
    run.h->Step();
    run.h->Tap(close.center());
    EXPECT_EQ(run.Plugin().GetFullScreen(), nullptr);
    run.h->Step();
    // The order matters to a listener: the reward arrives before the completion, and the closing
    // comes last. The early taps have added nothing in between.
    EXPECT_EQ(run.Calls(), (std::vector<std::string>{"onAdLoaded video", "onAdOpened video", "onAdStarted video",
                                                     "onAdRewarded video complete 5", "onAdCompleted video", "onAdClosed video"}));
    run.h->Tap({270, 480});
    EXPECT_GT(run.game->touchesSeen, 0) << "the game has its input back";
}

TEST(DesktopSdkPluginTest, TheNextVideoOutcomeIsForOneVideoAndTheBackKeyClosesAnEndedAd) {
    StandInRun run(R"({"video": "none", "videoSeconds": 0.5})");
    const engine::VideoOutcome outcomes[] = {engine::VideoOutcome::Other, engine::VideoOutcome::None};
    // Overrides the file's "none" for the next video alone. The first pass must therefore end as
    // Other and the second fall back to None; an override that stuck would fail the second pass.
    run.Plugin().SetNextVideoOutcome(outcomes[0]);
    for (engine::VideoOutcome expected : outcomes) {
        run.Ready("video");
        run.Ads(SdkPlugin::kShowAds, {"video"});
        // Runs 0.6 s against a video of 0.5 s, so the ad has ended before the back key is pressed.
        run.h->StepSeconds(0.6f);
        ASSERT_NE(run.Plugin().GetFullScreen(), nullptr);
        EXPECT_EQ(run.Plugin().GetFullScreen()->outcome, expected);
        run.h->Backend().PressKey(engine::KeyCode::Escape);
        run.h->Step(2);
        EXPECT_EQ(run.Plugin().GetFullScreen(), nullptr);
    }
    EXPECT_EQ(run.game->backKeys, 0);
    const std::vector<std::string> calls = run.Calls();
    // One call for two videos: the Other outcome is reported as incomplete with an amount of 0,
    // and None reports no such reward.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "onAdRewarded video incomplete 0"), 1) << "another type: no reward";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "onAdClosed video"), 2);
}

TEST(DesktopSdkPluginTest, TheFullScreenAdAndBannersAreDrawnOverTheGame) {
    // Items each view adds: a banner's panel, brass edge and label; a playing ad's card
    // (backdrop, frame, panel, band and its words, title, video with its frame and note,
    // progress track and fill, countdown); the close control (frame, face, cross).
    constexpr std::size_t kBanner = 3, kPlaying = 13, kClose = 3;
    StandInRun run(R"({"interstitialSeconds": 1})");
    run.Ready("banner");
    run.Ready("interstitial");
    run.Ads(SdkPlugin::kShowAds, {"banner"});
    run.h->Step();
    // The same list is filled anew for each frame, so this reference shows the latest frame
    // throughout the test.
    const engine::DrawList& list = run.h->Engine().GetModule<engine::RenderSystem>()->GetDrawList();
    ASSERT_GE(list.GetItems().size(), kBanner);
    // Ads are drawn after the game, so their items are found by counting back from the end of the
    // list. The banner's panel is the first of its three.
    const engine::DrawItem& banner = list.GetItems()[list.GetItems().size() - kBanner];
    // At 600 pixels the banner is wider than the 540-pixel screen, so it reaches from -30 to 570
    // and overhangs both sides equally.
    EXPECT_EQ(banner.corners[0], engine::Vector2(270 - 300, 0)) << "300 x 50 UI units at a scale of 2, bottom centre";
    EXPECT_EQ(banner.corners[2], engine::Vector2(270 + 300, 100));
    EXPECT_EQ(banner.color.a, 1.0f) << "opaque: nothing of the game shows through";
    EXPECT_EQ((*list.GetItems().back().runs)[0].text, "Simulated banner ad \u00b7 banner");

    run.Ads(SdkPlugin::kForceUpdatePosition, {"banner", 300, 200});
    run.h->Step();
    // The position given is the banner's centre, measured from the bottom left: 300 - 300 = 0 for
    // the left edge and 960 - 200 - 50 = 710 for the top.
    EXPECT_EQ(list.GetItems()[list.GetItems().size() - kBanner].corners[0], engine::Vector2(0, 960 - 200 - 50));
    // The banner now covers y from 710 to 810, so a touch at 760 lands on its centre and one at
    // 300 goes to the game.
    run.h->Tap({300, 760});
    EXPECT_EQ(run.game->touchesSeen, 0) << "the banner takes the touches that begin on it";
    run.h->Tap({300, 300});
    EXPECT_GT(run.game->touchesSeen, 0);

    run.Ads(SdkPlugin::kShowAds, {"interstitial"});
    run.h->Step();
    // Taken while the interstitial plays, so it covers the game's items, the banner's three and
    // the ad's thirteen. The later counts are measured against it.
    const std::size_t playing = list.GetItems().size();
    const engine::DrawItem& screen = list.GetItems()[playing - kPlaying];
    EXPECT_EQ(screen.corners[0], engine::Vector2(0, 0));
    EXPECT_EQ(screen.corners[2], engine::Vector2(540, 960)) << "the ad covers the screen, banners included";
    EXPECT_EQ(screen.color.a, 1.0f);
    EXPECT_EQ((*list.GetItems()[playing - kPlaying + 5].runs)[0].text, "SIMULATED AD \u00b7 desktop stand-in") << "plainly a stand-in";
    EXPECT_EQ((*list.GetItems().back().runs)[0].text, "Ends in 1 s");
    const engine::AdScreenPresenter::Layout layout = engine::AdScreenPresenter::LayOut(540, 960);
    const auto fillWidth = [&] {
        // While the ad plays, the fill is the second item from the end. Afterwards the close
        // control's three items follow it and have to be skipped, which leads to the same index,
        // playing - 2, both times.
        const engine::DrawItem& fill = list.GetItems()[list.GetItems().size() - (list.GetItems().size() > playing ? kClose : 0) - 2];
        return fill.corners[2].x - fill.corners[0].x;
    };
    EXPECT_LT(fillWidth(), layout.progress.width * 0.2f) << "the progress bar starts empty";
    run.h->StepSeconds(0.5f);
    EXPECT_NEAR(fillWidth(), layout.progress.width * 0.5f, layout.progress.width * 0.1f) << "half way";
    // Together with the half second before, this makes 1.1 s, past the interstitial's 1 s.
    run.h->StepSeconds(0.6f);
    EXPECT_EQ(list.GetItems().size(), playing + kClose) << "the close control once it has ended";
    EXPECT_EQ(fillWidth(), layout.progress.width) << "and the bar full";
    EXPECT_EQ(list.GetItems()[list.GetItems().size() - kClose].corners[0], engine::Vector2(layout.close.xMin(), layout.close.yMin()));

    run.Ads(SdkPlugin::kHideAds, {"banner"});
    // Destroying the unit takes its ad off the screen at once, with no tap on the close control.
    run.Ads(SdkPlugin::kDestory, {"interstitial"});
    run.h->Step();
    EXPECT_EQ(run.Plugin().GetFullScreen(), nullptr);
    // Taking away the ad's and the banner's items leaves what the game draws by itself.
    EXPECT_EQ(list.GetItems().size(), playing - kPlaying - kBanner) << "nothing of the ads is drawn";
}

TEST(DesktopSdkPluginTest, UnitsTheConfigurationLacksAndBadConfigurationsAreReported) {
    StandInRun run;
    run.h->Logs().Expect("has no such unit");
    run.Ads(SdkPlugin::kCreate, {"nope"});
    run.Ads(SdkPlugin::kLoadAds, {"nope"});
    // Asking about an unknown unit simply answers false: the count below stays at two, one message
    // for the create call and one for the load.
    EXPECT_FALSE(*run.Ads(SdkPlugin::kAdsIsReady, {"nope"}).AsBool());
    EXPECT_EQ(run.h->Logs().Count("has no such unit"), 2);
    run.h->Logs().Expect("the unit was not created");
    // The banner is in the configuration but was never created, so it gets a different message
    // from an unknown id.
    run.Ads(SdkPlugin::kShowAds, {"banner"});
    EXPECT_EQ(run.h->Logs().Count("the unit was not created"), 1);

    run.h->Logs().Expect("is not a JSON object; was it enciphered with the launch key?");
    // The first text is not JSON at all and the second is valid JSON but an array. Both init calls
    // answer with the same message, since each needs an object.
    run.bridge->CallStatic(SdkPlugin::kEntryClass, SdkPlugin::kInitAds, {"\x01\x02garbage", 1.0f, run.listener});
    run.bridge->CallStatic(SdkPlugin::kEntryClass, SdkPlugin::kInitAnalysis, {"[]"});
    EXPECT_EQ(run.h->Logs().Count("was it enciphered"), 2);
    EXPECT_TRUE(run.Plugin().GetUnits().empty());
}

TEST(DesktopSdkPluginTest, TheJavaLangStandInsBuildMapsAndDoubles) {
    testing_support::BareRuntime runtime;
    engine::DesktopJavaBridge bridge;
    // The classes have to be registered before NewObject can find them by name.
    engine::RegisterJavaLangStandIns(bridge);
    struct Case {
        const char* text;
        bool made;
        double value;
    };
    // The whole text must be a number: "3x" is refused although it begins with one, and so is an
    // empty text. Signs and exponents, as in "-1e+21", are accepted.
    for (const Case& c : {Case{"3", true, 3.0}, Case{"0.25", true, 0.25}, Case{"-1e+21", true, -1e21}, Case{"abc", false, 0},
                          Case{"3x", false, 0}, Case{"", false, 0}}) {
        SCOPED_TRACE(c.text);
        if (!c.made) runtime.Logs().Expect("no object of class 'java.lang.Double'");
        // A text that cannot be converted gives a null reference and a log line rather than an
        // exception.
        const engine::JavaObjectRef made = bridge.NewObject(SdkPlugin::kDouble, {c.text});
        ASSERT_EQ(made != nullptr, c.made);
        if (made) {
            EXPECT_EQ(static_cast<engine::DesktopDouble&>(*made).GetValue(), c.value);
        }
    }
    // The 2 is a capacity hint, as in Java's HashMap constructor, and not a number of entries.
    const engine::JavaObjectRef map = bridge.NewObject(SdkPlugin::kHashMap, {2});
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(bridge.Call(map, SdkPlugin::kPut, {"a", "first"}).IsNull());
    EXPECT_EQ(*bridge.Call(map, SdkPlugin::kPut, {"a", "second"}).AsString(), "first") << "put answers the replaced value";
    // The second put under the same key replaced the value instead of adding an entry.
    EXPECT_EQ(static_cast<engine::DesktopHashMap&>(*map).GetEntries().size(), 1u);
}

}  // namespace
