/*
 * Checks three edges of the Android plug-in layer: the text a number becomes for Java, the
 * wrappers when they have no Java object, and the pixels a banner point becomes. The number test
 * calls a static function and needs no boot. The other two boot the system first, because they use
 * the current bridge or the main camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/render/Camera.h"
#include "sdk/NBADSPluginAndroid.h"
#include "sdk/NBAnalysisPluginAndroid.h"
#include "sdk/NBOtherSDKPluginAndroid.h"
#include "sdk/NBPluginSDKUtils.h"
#include "SdkTestSupport.h"

using NBPluginSDK::Android::NBAnalysisPluginAndroid;

namespace {

TEST(NBPluginSDKAndroidTest, NumbersGoToJavaAsTextThatReadsBackAsTheSameDouble) {
    struct Case {
        NBPluginSDK::NBAnalysisValue value;
        const char* text;
    };
    // A whole double loses its fraction, so 3.0 and 3LL give the same text. NaN and infinity use
    // the spellings Java parses, not the "nan" and "-inf" of C++ streams.
    for (const Case& c : {Case{3LL, "3"}, Case{-42LL, "-42"}, Case{0.1, "0.1"}, Case{3.0, "3"}, Case{1e21, "1e+21"},
                          Case{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                          Case{-std::numeric_limits<double>::infinity(), "-Infinity"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NBAnalysisPluginAndroid::NumberText(c.value), c.text);
    }
}

TEST(NBPluginSDKAndroidTest, WithoutAWrapperObjectNothingIsCalledAndTheQueriesAnswerFalse) {
    auto h = sdk_testing::Boot({});
    engine::JavaBridge* bridge = engine::JavaBridge::Current();
    // The bridge is real here; only the wrapper object is null.
    NBPluginSDK::Android::NBADSPluginAndroid ads(bridge, nullptr);
    ads.Create("banner");
    ads.ShowAds("banner");
    EXPECT_FALSE(ads.AdsIsReady("banner"));
    EXPECT_FALSE(ads.IsPermission("banner"));
    NBPluginSDK::Android::NBAnalysisPluginAndroid analytics(bridge, nullptr);
    analytics.CustomEvent("e", {{"n", 1LL}});
    NBPluginSDK::Android::NBOtherSDKPluginAndroid other(bridge, nullptr);
    other.CustomMethod("OppoGameCenter", "JumpLeisureSubject");
    EXPECT_TRUE(sdk_testing::Plugin().GetAnalyticsEvents().empty());
    EXPECT_TRUE(sdk_testing::Plugin().GetCustomMethods().empty());
    EXPECT_TRUE(h->Logs().Diagnostics().empty()) << "the bridge was not asked for anything";
}

TEST(NBPluginSDKAndroidTest, ABannerPointIsInWholePixelsFromTheTopLeft) {
    sdk_testing::SdkRun run;
    run.width = 1080;
    run.height = 1920;
    auto h = sdk_testing::Boot(run);
    // The y axis flips and fractions are cut: 1920 - 40.2 = 1879.8 gives 1879, and 100.7 gives
    // 100. Rounding would give 101 and 1880.
    EXPECT_EQ(NBPluginSDK::NBPluginSDKUtils::GetCustomBannerPosition({100.7f, 40.2f}, nullptr), glm::ivec2(100, 1879))
        << "without a camera the point is a screen point";
    const engine::Camera* camera = engine::Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    // Takes the same screen point into the world, so that the camera path must lead back to the
    // same pixels.
    const engine::Vector3 world = camera->ScreenToWorldPoint({100.7f, 40.2f, 10});
    EXPECT_EQ(NBPluginSDK::NBPluginSDKUtils::GetCustomBannerPosition({world.x, world.y}, camera), glm::ivec2(100, 1879));
}

}  // namespace
