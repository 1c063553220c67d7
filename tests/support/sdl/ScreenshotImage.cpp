/*
 * Loads a picture into one fixed pixel layout, so that tests can read colours by plain byte
 * offsets.
 */
#include "support/sdl/ScreenshotImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace testing_support {

ScreenshotImage::ScreenshotImage(const std::filesystem::path& png) {
    if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
        // RGBA32 means the bytes R, G, B, A in memory on either byte order, which At relies on.
        m_Surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
}

ScreenshotImage::~ScreenshotImage() {
    if (m_Surface) SDL_FreeSurface(m_Surface);
}

const char* ScreenshotImage::LoadError() const { return m_Surface ? "" : IMG_GetError(); }
int ScreenshotImage::Width() const { return m_Surface ? m_Surface->w : 0; }
int ScreenshotImage::Height() const { return m_Surface ? m_Surface->h : 0; }

// Needs a loaded picture and x, y inside it. Rows are `pitch` bytes apart, which may exceed four
// times the width.
Pixel ScreenshotImage::At(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(m_Surface->pixels) + y * m_Surface->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

void ExpectPixelNear(const ScreenshotImage& image, int x, int y, Pixel expected, int tolerance, std::string_view what) {
    const Pixel p = image.At(x, y);
    // Three separate checks, so a failure names the channel that is off.
    EXPECT_NEAR(p.r, expected.r, tolerance) << what << " at " << x << ", " << y;
    EXPECT_NEAR(p.g, expected.g, tolerance) << what << " at " << x << ", " << y;
    EXPECT_NEAR(p.b, expected.b, tolerance) << what << " at " << x << ", " << y;
}

}  // namespace testing_support
