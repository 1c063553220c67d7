/*
 * Renders the title offscreen through SDL and checks pixels of three screenshots: a rewarded video
 * playing, the same video ended, and a banner. The whole run happens during set-up, which saves
 * each picture to a file and loads it back; the test body then works on the loaded images alone,
 * in the order they were taken. Positions come from the ad presenter's own layout for a 540 by 960
 * screen. Without SDL support in the build there is nothing here to run.
 */
#include <gtest/gtest.h>

#if ESCAPE_WITH_SDL
#include <fstream>
#include <memory>

#include "engine/backends/sdl/SdlBackend.h"
#include "engine/render/RenderSystem.h"
#include "sdk/AdsUtils.h"
#include "sdk/LMADSManager.h"
#include "SdkTestSupport.h"
#include "support/LogCapture.h"
#include "support/sdl/ScreenshotImage.h"

using Lumo::LMADSManager;

namespace {

using testing_support::Pixel;

// The SDK fixture's title drawn offscreen by the SDL renderer: a rewarded video while it
// plays, once it has ended, and the banner after it was closed.
class AdScreenshotTest : public ::testing::Test {
protected:
    // A fatal failure in here keeps GoogleTest from running the test body, so the body can count
    // on a complete run.
    void SetUp() override {
        testing_support::LogCapture logs;
        // Declared before the game, which is created with a reference to it, so that it is
        // destroyed after the game.
        auto backend = engine::SdlBackend::Create({540, 960, true});
        ASSERT_NE(backend, nullptr);
        engine::EngineOptions options;
        options.contentRoot = testing_support::FixtureContent("sdk-basic");
        options.persistentDataPath = folder.Path() / "data";
        std::filesystem::create_directories(options.persistentDataPath);
        // Must be written before the engine is created below. The temporary stream closes at the
        // end of the statement, so the file is complete by then. One second keeps the video short
        // enough to be over by the second shot.
        std::ofstream(options.persistentDataPath / engine::DesktopSdkSettings::kFileName) << R"({"videoSeconds": 1})";
        auto game = engine::Engine::Create(options, *backend);
        ASSERT_NE(game, nullptr);
        escape_system::InstallEscapeSystem(*game);
        backend->SetDrawList(&game->GetModule<engine::RenderSystem>()->GetDrawList());
        engine::Runtime& runtime = game->GetRuntime();
        ASSERT_TRUE(runtime.Boot("Title"));
        runtime.RunFrames(12);
        Qiro::AdsUtils::SP().ShowRewardedVideo(nullptr);
        runtime.RunFrames(2);
        Shot(*backend, "playing");
        runtime.RunFrames(60);
        Shot(*backend, "ended");
        // The ended video stays on the screen until it is closed, and the banner's shot needs the
        // title back.
        ASSERT_TRUE(sdk_testing::Plugin().CloseFullScreen());
        LMADSManager::ShowBanner(LMADSManager::BannerAdsID);
        runtime.RunFrames(2);
        Shot(*backend, "banner");
    }

    // The picture is read back from the saved file, so the saving is tested as well. The order of
    // the calls sets the index: 0 playing, 1 ended, 2 banner.
    void Shot(engine::SdlBackend& backend, const char* name) {
        const std::filesystem::path file = folder.Path() / (std::string(name) + ".png");
        ASSERT_TRUE(backend.SaveScreenshot(file));
        images.push_back(std::make_unique<testing_support::ScreenshotImage>(file));
        ASSERT_TRUE(images.back()->Loaded()) << images.back()->LoadError();
    }

    testing_support::TempFolder folder{"escape-sdk-shot"};
    // These outlive the engine and the backend, which are local to the set-up and gone when the
    // test body runs.
    std::vector<std::unique_ptr<testing_support::ScreenshotImage>> images;
};

// Picks out pale lettering. The brass of the frames, at 204, 158, 77, does not count, as its green
// and blue are too low.
bool Light(Pixel p) { return p.r > 200 && p.g > 200 && p.b > 190; }

TEST_F(AdScreenshotTest, TheVideoCountsDownOverTheWholeScreenThenOffersItsCloseControlAndTheBannerLiesBelowTheGame) {
    ASSERT_EQ(images.size(), 3u);
    const auto& playing = *images[0];
    const auto& ended = *images[1];
    const engine::AdScreenPresenter::Layout layout = engine::AdScreenPresenter::LayOut(540, 960);
    // Screenshots have the origin at the top left; layouts at the bottom left.
    const auto top = [](float y) { return 960 - static_cast<int>(y); };
    // The flip turns the highest y into the smallest row: a top edge at y 950 is row 10. Adding 10
    // to both coordinates therefore moves inwards from the top left corner.
    testing_support::ExpectPixelNear(playing, static_cast<int>(layout.video.xMin()) + 10, top(layout.video.yMax()) + 10, {26, 69, 71}, 6,
                                     "the stand-in video, in the teal of the game's walls");
    testing_support::ExpectPixelNear(playing, 5, 5, {18, 13, 9}, 6, "the backdrop over the title");
    // The frame is thin, so the sample lies one pixel in from the card's left edge, at half its
    // height.
    testing_support::ExpectPixelNear(playing, static_cast<int>(layout.card.xMin()) + 1, top(layout.card.center().y), {204, 158, 77}, 8,
                                     "the card's brass frame");
    const int tagTop = top(layout.tag.yMax()), tagBottom = top(layout.tag.yMin());
    // Text is checked by counting its dark pixels, which does not depend on the exact shape of the
    // glyphs.
    EXPECT_GT(playing.Count(static_cast<int>(layout.tag.xMin()), tagTop, static_cast<int>(layout.tag.xMax()), tagBottom,
                            [](Pixel p) { return p.r < 90 && p.g < 70; }),
              100)
        << "the words on the band that say it is simulated";
    const int closeX = static_cast<int>(layout.close.center().x), closeY = top(layout.close.center().y);
    // The colour expected here is the backdrop's, the same as at 5, 5, so anything drawn in the
    // control's place would show.
    testing_support::ExpectPixelNear(playing, closeX, closeY, {18, 13, 9}, 6, "no close control while it plays");
    const int countdownTop = top(layout.countdown.yMax()), countdownBottom = top(layout.countdown.yMin());
    EXPECT_GT(playing.Count(40, countdownTop, 500, countdownBottom, Light), 100) << "the countdown's glyphs";

    testing_support::ExpectPixelNear(ended, static_cast<int>(layout.close.xMin()) + 8, top(layout.close.yMax()) + 8, {204, 158, 77}, 8,
                                     "the brass close control once it has ended");
    EXPECT_GT(ended.Count(40, countdownTop, 500, countdownBottom, Light), 100) << "what it ended with";

    // Closed, the title shows again with the banner at its bottom.
    const auto& banner = *images[2];
    // Row 950 of 960 is ten pixels above the bottom edge, and column 10 lies close to the left
    // one.
    testing_support::ExpectPixelNear(banner, 10, 950, {69, 43, 23}, 8, "the banner, opaque walnut the width of the screen");
    EXPECT_GT(banner.Count(0, 880, 540, 960, Light), 50) << "its label";
    // Compared with another spot of the same picture and not with a fixed colour: both must show
    // the plain background once the video is gone.
    testing_support::ExpectPixelNear(banner, 20, 480, banner.At(20, 20), 6, "the video is gone: the camera's background");
}

}  // namespace
#endif
