/*
 * Renders a panel with a dialog over it offscreen through SDL, saves the frame as a PNG and
 * compares chosen pixels with worked-out colours. SetUp does all that needs the engine and leaves
 * only the loaded image for the test to sample. Without ESCAPE_WITH_SDL the file holds no tests.
 */
#include <gtest/gtest.h>

#if ESCAPE_WITH_SDL
#include <memory>

#include "engine/backends/sdl/SdlBackend.h"
#include "framework/NBUIEvent.h"
#include "support/LogCapture.h"
#include "support/sdl/ScreenshotImage.h"
#include "ui/NBButtonScale.h"
#include "ui/NBDialogManager.h"
#include "UiTestSupport.h"

using namespace ui_testing;

namespace {

using testing_support::Pixel;

// The fixture's button panel drawn offscreen by the SDL renderer, with "Play" made not
// interactable and a native dialog open over it.
class UIScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Declared first and so destroyed last, which lets it take in what the engine logs while
        // it shuts down.
        testing_support::LogCapture logs;
        auto backend = engine::SdlBackend::Create({540, 960, true});
        // A fatal failure in SetUp keeps the test body from running, so the body may use the image
        // without checking it for null.
        ASSERT_NE(backend, nullptr);
        engine::EngineOptions options;
        options.contentRoot = testing_support::FixtureContent("ui-basic");
        options.persistentDataPath = folder.Path() / "data";
        {
            // The engine works on the backend by reference, so the inner block ends it while the
            // backend is still alive.
            auto game = engine::Engine::Create(options, *backend);
            ASSERT_NE(game, nullptr);
            InstallUIForTests(*game);
            // The backend gets a pointer to the render system's list, so this has to wait for the
            // engine and come before the frames are run.
            backend->SetDrawList(&game->GetModule<engine::RenderSystem>()->GetDrawList());
            ASSERT_TRUE(game->GetRuntime().Boot("Main"));
            RecordingCtrl& panel = RegisterPanel(120, "ButtonsPanel", 0);
            Post(Nimbo::NBUIEvent::UIShow, 120);
            ASSERT_NE(panel.View(), nullptr);
            engine::Transform* play = panel.View()->GetTransform().Find("Play");
            ASSERT_NE(play, nullptr);
            play->GetGameObject().GetComponent<Nimbo::NBButtonScale>()->SetInteractable(false);
            Nimbo::NBDialogManager::SP().ShowDialogOK("Leave?", "Your progress is saved.", "Yes", "No", nullptr);
            game->GetRuntime().RunFrames(2);
            ASSERT_TRUE(backend->SaveScreenshot(folder.Path() / "panel.png"));
        }
        image = std::make_unique<testing_support::ScreenshotImage>(folder.Path() / "panel.png");
        ASSERT_TRUE(image->Loaded()) << image->LoadError();
    }

    Pixel At(int x, int y) const { return image->At(x, y); }
    void ExpectPixel(int x, int y, Pixel expected, const char* what) const {
        testing_support::ExpectPixelNear(*image, x, y, expected, 6, what);
    }

    testing_support::TempFolder folder{"escape-ui-shot"};
    std::unique_ptr<testing_support::ScreenshotImage> image;
};

TEST_F(UIScreenshotTest, TheDisabledButtonIsGreyAndTheDialogIsDrawnOverThePanel) {
    ASSERT_EQ(image->Width(), 540);
    ASSERT_EQ(image->Height(), 960);
    // Both buttons lie under the dialog's veil, which keeps 45% of what is behind it.
    // Orange (230, 120, 40) in grey is 144 by luminance.
    ExpectPixel(150, 120, {65, 65, 65}, "the disabled button, grey");
    // Each channel is 45% of the orange: 230 gives 103.5, 120 gives 54 and 40 gives 18. The grey
    // 144 above gives 64.8 in the same way.
    ExpectPixel(390, 120, {104, 54, 18}, "the other button, still orange");
    ExpectPixel(270, 250, {11, 11, 14}, "the camera background under the veil");
    ExpectPixel(50, 480, {245, 245, 242}, "the dialog's box");
    ExpectPixel(70, 556, {209, 209, 214}, "the closing button");
    ExpectPixel(290, 556, {41, 112, 219}, "the confirming button");
    // The title is drawn in dark text in the box.
    int dark = 0;
    // The strip is 420 x 44 pixels of the light box, so a pixel with all channels below 90 belongs
    // to the title. Counting them does not depend on where exactly a glyph falls.
    for (int y = 350; y < 394; ++y) {
        for (int x = 60; x < 480; ++x) {
            const Pixel p = At(x, y);
            dark += p.r < 90 && p.g < 90 && p.b < 90 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 100) << "title glyphs";
}

}  // namespace
#endif
