/*
 * Boots the whole system headless on an SDK content root and checks what passes between the game's
 * SDK classes and the desktop plug-in: the ads configuration on the way in, analytics events and
 * ad requests on the way out, and the back key. The tests differ mainly in the content they boot
 * on: the fixture as it is, a copy without the three assets, or a copy with another launch key.
 * Boot comes before any use of Plugin() or the bridge module, and a content copy is declared
 * before the harness so that its folder outlives it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/bridge/BridgeModule.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "sdk/AdsUtils.h"
#include "sdk/LMADSManager.h"
#include "sdk/LMAnalysis.h"
#include "sdk/NBPluginSDKMgr.h"
#include "SdkTestSupport.h"

using Lumo::LMADSManager;
using Lumo::LMAnalysis;
using NBPluginSDK::NBPluginSDKMgr;
using namespace sdk_testing;

namespace {

// Names without extension: one test adds ".bytes" to remove the files, another looks for the bare
// names in the log.
constexpr const char* kAssets[] = {"NBOtherSDKCfg", "NBAnalyticsCfg", "NBADSCfg"};

void PressBack(testing_support::Harness& h) {
    h.Backend().PressKey(engine::KeyCode::Escape);
    h.Step(2);
}

TEST(LMPluginSDKUtilTest, WithTheThreeAssetsThePluginGetsEachPartAndTheBackKey) {
    auto h = Boot({});
    EXPECT_NE(NBPluginSDKMgr::NBOtherSDKPlugin(), nullptr);
    EXPECT_NE(NBPluginSDKMgr::NBAnalysisPlugin(), nullptr);
    EXPECT_NE(NBPluginSDKMgr::NBADSPlugin(), nullptr);
    EXPECT_NE(LMAnalysis::Adapter(), nullptr);
    EXPECT_NE(LMADSManager::Adapter(), nullptr);
    EXPECT_EQ(Plugin().GetUnits().size(), 8u) << "the deciphered ads configuration reached the plug-in";

    // Read before the key is pressed, so that the quit seen below can only come from the key.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    PressBack(*h);
    EXPECT_TRUE(h->Logs().Contains("Desktop SDK: ExiteGame")) << "the back key reaches the plug-in";
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST(LMPluginSDKUtilTest, InTheWindowTheBackKeyAsksBeforeLeavingAndOnlyYesLeaves) {
    auto h = Boot({});
    // Without this setting the same key quits at once, as the test above shows.
    engine::BridgeModule::Current()->SetAsksBeforeLeaving(true);
    engine::DesktopDialogPlugin& dialogs = engine::BridgeModule::Current()->GetDialogPlugin();
    // No comes first because both rounds share one harness: after Yes the quit stays requested,
    // and the check "not before the answer" would fail in a second round.
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "Yes" : "No");
        PressBack(*h);
        PressBack(*h);  // the key again answers the open question No, as a phone's does,
        PressBack(*h);  // and the next one asks anew

        ASSERT_EQ(dialogs.GetOpenBoxes().size(), 1u) << "one question at a time";
        const engine::DesktopDialogPlugin::Box& box = *dialogs.GetTop();
        EXPECT_EQ(box.message, "Leave the game?");
        EXPECT_FALSE(engine::Application::IsQuitRequested()) << "not before the answer";
        ASSERT_TRUE(dialogs.Answer(box.id, leave));
        EXPECT_EQ(engine::Application::IsQuitRequested(), leave);
        EXPECT_EQ(h->Logs().Count("undefined id"), 0) << "the platform's own question is not the game's";
    }
}

TEST(LMPluginSDKUtilTest, AnalyticsParametersArriveAsStringsAndDoublesOrNull) {
    auto h = Boot({});
    // The level goes in as an integer and comes out as the double 3.0; 0.25 is exact in binary, so
    // both can be compared with EXPECT_EQ.
    LMAnalysis::CustomEvent("level_start", {{"level", 3LL}, {"room", std::string("Hall")}, {"ratio", 0.25}});
    LMAnalysis::CustomEvent("opened");
    const auto& events = Plugin().GetAnalyticsEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].id, "level_start");
    ASSERT_TRUE(events[0].hasParameters);
    ASSERT_EQ(events[0].parameters.size(), 3u);
    // AsDouble and AsString return pointers, so each kind is asserted before its first
    // dereference.
    ASSERT_NE(events[0].parameters.at("level").AsDouble(), nullptr) << "a number arrives as a java.lang.Double";
    EXPECT_EQ(*events[0].parameters.at("level").AsDouble(), 3.0);
    EXPECT_EQ(*events[0].parameters.at("ratio").AsDouble(), 0.25);
    ASSERT_NE(events[0].parameters.at("room").AsString(), nullptr);
    EXPECT_EQ(*events[0].parameters.at("room").AsString(), "Hall");
    EXPECT_EQ(events[1].id, "opened");
    EXPECT_FALSE(events[1].hasParameters) << "no parameters: null instead of a map";
}

TEST(LMPluginSDKUtilTest, WithoutAssetsStartUpCompletesQuietlyAndNothingReachesThePlugin) {
    ContentCopy content;
    for (const char* name : kAssets) content.Remove(std::string(name) + ".bytes");
    SdkRun run;
    run.content = content.Path();
    auto h = Boot(run);
    EXPECT_EQ(LMAnalysis::Adapter(), nullptr);
    EXPECT_EQ(LMADSManager::Adapter(), nullptr);
    EXPECT_TRUE(Plugin().GetUnits().empty());

    PressBack(*h);
    EXPECT_FALSE(engine::Application::IsQuitRequested()) << "the back key does not reach the plug-in";
    LMAnalysis::CustomEvent("dropped", {{"n", 1LL}});
    EXPECT_TRUE(Plugin().GetAnalyticsEvents().empty());
    for (const std::string& id : {LMADSManager::BannerAdsID, LMADSManager::RewardedvideoAdsID}) {
        EXPECT_FALSE(LMADSManager::AdsIsPermission(id));
        EXPECT_FALSE(LMADSManager::AdsIsReady(id));
    }
    EXPECT_EQ(LMADSManager::ShowRewardedVideo(), 0);
    LMADSManager::ShowBanner(LMADSManager::BannerAdsID);
    // A null handler is allowed here: the refusal shows as a dialog, not through the handler.
    Qiro::AdsUtils::SP().ShowRewardedVideo(nullptr);
    ASSERT_NE(engine::BridgeModule::Current()->GetDialogPlugin().GetTop(), nullptr);
    EXPECT_EQ(engine::BridgeModule::Current()->GetDialogPlugin().GetTop()->message, "No Permission!");
    // Covers the whole run, the boot included, because nothing clears the log in between.
    EXPECT_TRUE(h->Logs().Diagnostics().empty());
}

TEST(LMPluginSDKUtilTest, OnlyTheFirst16BytesOfTheLaunchKeyCountAndAnotherKeyIsReportedByAssetName) {
    struct Case {
        const char* key;
        bool deciphers;
    };
    // The first key is the second with a 17th character added, so their first 16 bytes agree and
    // both decipher. The third differs within those 16 bytes.
    for (const Case& c : {Case{"HorvenDuskMantleZ", true}, Case{"HorvenDuskMantle", true}, Case{"AnotherLaunchKey9", false}}) {
        SCOPED_TRACE(c.key);
        ContentCopy content;
        // Only the launch key changes between the cases. It is put into the JSON unescaped, so a
        // key with a quote or a backslash would break the file.
        content.Write("NBEngineConfig.json", std::string(R"({"type": "NBEngineConfig", "m_ReferenceResolution": [540, 960],
            "m_AssemblyName": "framework", "m_LaunchClassName": "Qiro.Launch", "m_LaunchKey": ")") + c.key + "\"}");
        SdkRun run;
        run.content = content.Path();
        // Has to be set before Boot, which announces it to the log capture ahead of loading the
        // assets; an unannounced warning or error fails the test.
        if (!c.deciphers) run.expected.push_back("does not decipher with the launch key");
        auto h = Boot(run);
        if (!c.deciphers) {
            for (const char* name : kAssets) EXPECT_EQ(h->Logs().Count(std::string("\"") + name + "\" does not decipher"), 1) << name;
            // The report names the asset, but the key itself must not appear in any record.
            for (const auto& record : h->Logs().Records()) EXPECT_EQ(record.text.find(c.key), std::string::npos) << record.text;
            EXPECT_EQ(NBPluginSDKMgr::NBOtherSDKPlugin(), nullptr);
            EXPECT_EQ(NBPluginSDKMgr::NBAnalysisPlugin(), nullptr);
            EXPECT_EQ(LMADSManager::Adapter(), nullptr);
            continue;
        }
        EXPECT_NE(NBPluginSDKMgr::NBOtherSDKPlugin(), nullptr);
        EXPECT_NE(LMADSManager::Adapter(), nullptr);
        EXPECT_EQ(Plugin().GetUnits().size(), 8u);
    }
}

TEST(LMPluginSDKUtilTest, AnEmptySystemIsRefusedAndTheInstalledOneStays) {
    auto h = Boot({});
    NBPluginSDK::NBSystem* installed = NBPluginSDKMgr::System();
    ASSERT_NE(installed, nullptr);
    // Expect only permits the diagnostic and does not demand it; the Count after Init proves that
    // it came exactly once.
    h->Logs().Expect(NBPluginSDKMgr::kSystemIsNull);
    NBPluginSDKMgr::Init(nullptr);
    EXPECT_EQ(h->Logs().Count(NBPluginSDKMgr::kSystemIsNull), 1);
    EXPECT_EQ(NBPluginSDKMgr::System(), installed);
    EXPECT_EQ(NBPluginSDKMgr::ChannelName(), "default");
}

}  // namespace
