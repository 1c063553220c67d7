/*
 * Plays the demo's Sandbox scene headless through the whole player and checks the picture it
 * writes, by colour at chosen points and by counting dark, red or white pixels where text belongs.
 * SetUp runs the player and loads the picture anew before each test, so the tests themselves only
 * read the image. The picture and the player's data go into a temporary folder owned by the
 * fixture.
 */
#include <gtest/gtest.h>

#if ESCAPE_WITH_SDL
#include <memory>
#include <sstream>

#include "Player.h"
#include "support/TempFolder.h"
#include "support/sdl/ScreenshotImage.h"

namespace {

using testing_support::Pixel;

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        escape_player::PlayerOptions options;
        options.content = testing_support::DemoContent();
        options.scene = "Sandbox";
        options.headless = true;  // no window even on a desktop: the offscreen surface
        options.screenshot = folder.Path() / "sandbox.png";
        options.atFrame = 3;
        options.data = folder.Path() / "data";
        std::ostringstream out;
        // A fatal failure in SetUp keeps the test body from running, so no test reads through a
        // null image.
        ASSERT_EQ(escape_player::RunPlayer(options, out), 0) << out.str();
        image = std::make_unique<testing_support::ScreenshotImage>(options.screenshot);
        ASSERT_TRUE(image->Loaded()) << image->LoadError();
    }

    Pixel At(int x, int y) const { return image->At(x, y); }
    void ExpectPixel(int x, int y, Pixel expected, const char* what) const {
        testing_support::ExpectPixelNear(*image, x, y, expected, 6, what);
    }
    template <class Predicate>
    int Count(int x0, int y0, int x1, int y1, Predicate predicate) const {
        return image->Count(x0, y0, x1, y1, predicate);
    }

    testing_support::TempFolder folder{"escape-shot"};
    std::unique_ptr<testing_support::ScreenshotImage> image;
};

TEST_F(ScreenshotTest, SpritesAndUIAreWhereTheSceneSaysTheyAre) {
    ASSERT_EQ(image->Width(), 540);
    ASSERT_EQ(image->Height(), 960);
    ExpectPixel(270, 60, {50, 100, 200}, "sky (Default layer)");
    ExpectPixel(10, 500, {60, 160, 70}, "ground (Background layer)");
    ExpectPixel(120, 120, {255, 217, 51}, "sun: a white disc tinted yellow");
    ExpectPixel(420, 180, {230, 51, 51}, "lamp, red until tapped");
    ExpectPixel(90, 400, {30, 120, 50}, "tree leaves, over the sky");
    ExpectPixel(30, 930, {245, 240, 230}, "panel, over the ground and the camera background");
    ExpectPixel(200, 660, {51, 115, 217}, "button");
    ExpectPixel(60, 835, {230, 77, 77}, "first scroll item");
    // The two points share a row, 20 pixels apart: at 510 the panel's own colour shows where the
    // item is cut off, at 530 the panel has already ended.
    ExpectPixel(510, 835, {245, 240, 230}, "third item clipped by the scroll view's mask");
    ExpectPixel(530, 835, {31, 31, 36}, "nothing drawn outside the panel: camera background");
}

TEST_F(ScreenshotTest, EnglishAndChineseTextAreDrawn) {
    // Text is checked by the number of pixels in its colour, not by the shape of its glyphs. The
    // panel behind it, {245, 240, 230}, fails the test for dark on each channel.
    const int dark = Count(20, 532, 520, 572, [](Pixel p) { return p.r < 90 && p.g < 90 && p.b < 90; });
    EXPECT_GT(dark, 300) << "title glyphs";
    const int red = Count(20, 576, 520, 616, [](Pixel p) { return p.r > 120 && p.g < 90 && p.b < 90; });
    EXPECT_GT(red, 300) << "Chinese glyphs";
    const int white = Count(160, 624, 380, 680, [](Pixel p) { return p.r > 230 && p.g > 230 && p.b > 230; });
    EXPECT_GT(white, 100) << "button label";
    // Nothing of the text spills above the panel.
    const int outside = Count(20, 500, 520, 519, [](Pixel p) { return p.r < 90 && p.g < 90 && p.b < 90; });
    EXPECT_EQ(outside, 0);
}

}  // namespace
#endif
