// Screenshots' PNG files, read back with SDL_image: every pixel as it was given, opaque
// pictures and translucent ones, rows with padding after them, and widths of any size.
#if ESCAPE_WITH_SDL
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backends/sdl/PngFile.h"
#include "support/TempFolder.h"

namespace {

// One picture to write. The pitch is the bytes from one row to the next, at least four per pixel;
// the name also becomes the file's name.
struct PngCase {
    const char* name;
    int width, height, pitch;
    bool opaque;
};

TEST(PngFileTest, ReadsBackEveryPixelAsWritten) {
    testing_support::TempFolder folder("png-file");
    engine::PngFile png;  // one writer for every picture, as a run of screenshots has
    const PngCase cases[] = {
        {"an opaque screen", 54, 96, 54 * 4, true},
        {"a translucent picture", 33, 17, 33 * 4, false},
        {"rows with padding", 7, 5, 7 * 4 + 12, true},
        {"one pixel", 1, 1, 4, false},
    };
    for (const PngCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The filler shows up if padding is taken for pixels: the 7-pixel rows hold 28 bytes of
        // colour in a pitch of 40.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.pitch * c.height), 0xEE);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                std::uint8_t* p = &pixels[static_cast<std::size_t>(y * c.pitch + 4 * x)];
                // Values wrap at 256, so x = 7 in row 0 gives 259, stored as 3. Neighbouring
                // pixels differ, which exposes shifted or swapped rows.
                p[0] = static_cast<std::uint8_t>(x * 37 + y);
                p[1] = static_cast<std::uint8_t>(y * 11);
                p[2] = static_cast<std::uint8_t>(x < c.width / 2 ? 200 : 10);  // a flat area and an edge
                // Alpha may be 0, as in the one-pixel picture with bytes 0, 0, 10, 0; its colour
                // must come back all the same.
                p[3] = c.opaque ? 0xFF : static_cast<std::uint8_t>(x * 7 + y * 3);
            }
        }
        const auto file = folder.Path() / (std::string(c.name) + ".png");
        std::string error;
        ASSERT_TRUE(png.Write(file, pixels.data(), c.width, c.height, c.pitch, error)) << error;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // The loader picks its own pixel format, so the picture is converted to bytes in R, G, B,
        // A order before comparing.
        SDL_Surface* read = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->w, c.width);
        EXPECT_EQ(read->h, c.height);
        int wrong = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                // The loaded surface has its own pitch, which need not equal the one written from.
                const auto* got = static_cast<const std::uint8_t*>(read->pixels) + y * read->pitch + 4 * x;
                const std::uint8_t* want = &pixels[static_cast<std::size_t>(y * c.pitch + 4 * x)];
                // Counts differing bytes, so a bad picture gives one failure instead of thousands.
                for (int i = 0; i < 4; ++i) wrong += got[i] != want[i];
            }
        }
        EXPECT_EQ(wrong, 0);
        SDL_FreeSurface(read);
    }
}

TEST(PngFileTest, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
    engine::PngFile png;
    const std::uint8_t pixel[4] = {1, 2, 3, 255};
    std::string error;
    // The folder does not exist, so the file cannot be opened; the message must carry the full
    // path.
    EXPECT_FALSE(png.Write("/nonexistent-folder/shot.png", pixel, 1, 1, 4, error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}

}  // namespace
#endif
