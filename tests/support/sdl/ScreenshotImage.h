#pragma once
#include <filesystem>
#include <string_view>

struct SDL_Surface;

namespace testing_support {

struct Pixel {
    int r, g, b;
};

// A PNG screenshot decoded to RGBA, for tests that check what was drawn where.
class ScreenshotImage {
public:
    // Decodes the file; Loaded() is false (and LoadError() says why) when it cannot.
    explicit ScreenshotImage(const std::filesystem::path& png);
    ~ScreenshotImage();
    ScreenshotImage(const ScreenshotImage&) = delete;
    ScreenshotImage& operator=(const ScreenshotImage&) = delete;

    bool Loaded() const { return m_Surface != nullptr; }
    const char* LoadError() const;
    int Width() const;
    int Height() const;
    // x, y from the top left of the picture.
    Pixel At(int x, int y) const;
    // Pixels of [x0, x1) × [y0, y1) for which `predicate(pixel)` holds.
    template <class Predicate>
    int Count(int x0, int y0, int x1, int y1, Predicate predicate) const {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) count += predicate(At(x, y)) ? 1 : 0;
        }
        return count;
    }

private:
    SDL_Surface* m_Surface = nullptr;
};

// Each channel of the pixel at x, y is within `tolerance` of the expected one.
void ExpectPixelNear(const ScreenshotImage& image, int x, int y, Pixel expected, int tolerance, std::string_view what);

}  // namespace testing_support
