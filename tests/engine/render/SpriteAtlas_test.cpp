/*
 * Tests that sprite atlases load from JSON through engine::Resources and can then be found by
 * name. The first test writes a small content folder of its own, the second loads the demo
 * content, and the third, built only with SDL, compares a packed texture with its source pictures
 * pixel by pixel. Each test gives the Harness a content folder without booting it, loads an atlas
 * and then checks its sprites. The diagnostics that the first test provokes are announced before
 * the load that causes them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "support/Harness.h"
#include "support/PictureFiles.h"

#if ESCAPE_WITH_SDL
#include <SDL.h>
#include <SDL_image.h>
#endif

namespace {

using engine::SpriteAtlas;

TEST(SpriteAtlasTest, AtlasesAreFoundByTheirOwnNames) {
    testing_support::TempFolder content{"escape-content"};
    content.Write("ProjectSettings.json", R"({"scenes": []})");
    // A size of 128 by 64 covers the rects used below: the rightmost sprite ends at 96 + 32 = 128,
    // and the one in Panels.json reaches up to 32 + 16 = 48.
    content.Write("Pictures/Items.png", testing_support::MakePngHeader(128, 64));
    content.Write("SpriteAtlas/ItemAtlas.json", R"({"texture": "Pictures/Items", "sprites": [
        {"name": "Key", "rect": [0, 0, 32, 32]},
        {"name": "Frame", "rect": [32, 0, 32, 32], "border": [4, 6, 8, 10]},
        {"name": "Tight", "rect": [64, 0, 16, 16], "border": [10, 0, 10, 0]},
        {"name": "Key", "rect": [96, 0, 32, 32]}]})");
    content.Write("Other/ItemAtlas.json", R"({"texture": "Pictures/Items", "sprites": []})");
    content.Write("Other/Panels.json", R"({"name": "UIAtlas", "texture": "Pictures/Items", "sprites": [
        {"name": "Key", "rect": [0, 32, 16, 16]}]})");
    testing_support::Harness harness({.content = content.Path(), .boot = false});
    harness.Logs().Expect("SpriteAtlas/ItemAtlas.json.sprites[2]: the border of 'Tight' does not fit inside its rect");
    harness.Logs().Expect("SpriteAtlas/ItemAtlas.json.sprites[3]: a sprite named 'Key' comes earlier in the atlas");
    harness.Logs().Expect("Other/ItemAtlas.json.name: the atlas 'SpriteAtlas/ItemAtlas' already has the name 'ItemAtlas'");

    EXPECT_EQ(SpriteAtlas::FindLoaded("ItemAtlas"), nullptr) << "only loaded atlases are found";
    auto* items = engine::Resources::Load<SpriteAtlas>("SpriteAtlas/ItemAtlas");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->GetName(), "ItemAtlas");
    EXPECT_EQ(SpriteAtlas::FindLoaded("ItemAtlas"), items);
    // Four entries give three sprites, since the second 'Key' is dropped. The name keeps the rect
    // at x 0, not the one at x 96.
    EXPECT_EQ(items->GetSpriteCount(), 3);
    EXPECT_EQ(items->GetSprite("Key")->GetRect(), (engine::Rect{0, 0, 32, 32}));
    EXPECT_EQ(items->GetSprite("Frame")->GetBorder(), (engine::Vector4{4, 6, 8, 10}));
    // A border that is too wide is trimmed, and the sprite is kept: left 10 and right 10 exceed
    // the width of 16, so left stays 10 and right becomes 16 - 10 = 6.
    EXPECT_EQ(items->GetSprite("Tight")->GetBorder(), (engine::Vector4{10, 0, 6, 0}));
    EXPECT_FALSE(items->GetSprite("Key")->HasBorder());

    auto* panels = engine::Resources::Load<SpriteAtlas>("Other/Panels");
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(SpriteAtlas::FindLoaded("UIAtlas"), panels) << "the name in the file over the file's name";
    EXPECT_EQ(SpriteAtlas::FindLoaded("Panels"), nullptr);
    // The load succeeds even though the name is taken; the atlas can be had by its path but not by
    // its name.
    ASSERT_NE(engine::Resources::Load<SpriteAtlas>("Other/ItemAtlas"), nullptr);
    EXPECT_EQ(SpriteAtlas::FindLoaded("ItemAtlas"), items) << "a second atlas of a taken name does not replace the first";
}

TEST(SpriteAtlasTest, TheDemoGamesItemAtlasLoadsUnderItsName) {
    testing_support::Harness harness({.content = testing_support::DemoContent(), .boot = false});
    auto* atlas = engine::Resources::Load<SpriteAtlas>("SpriteAtlas/ItemAtlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetName(), "ItemAtlas");
    EXPECT_GT(atlas->GetSpriteCount(), 0);
}

#if ESCAPE_WITH_SDL
// RGBA pixels of a PNG, decoded by SDL_image, top row first.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            // The conversion makes a new surface with four bytes per pixel, so the loaded one is
            // freed right after it. If either step fails, m_Surface is null.
            m_Surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(m_Surface); }
    // The destructor frees the surface, so a copied Picture would free it a second time.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool Loaded() const { return m_Surface != nullptr; }
    // Width, Height and At read through m_Surface, so Loaded() must have returned true before they
    // are called.
    int Width() const { return m_Surface->w; }
    int Height() const { return m_Surface->h; }
    std::uint32_t At(int x, int y) const {
        std::uint32_t pixel;
        // Rows lie pitch bytes apart, which can be more than width * 4. The coordinates are not
        // checked here; the caller keeps them inside the picture.
        std::memcpy(&pixel, static_cast<const std::uint8_t*>(m_Surface->pixels) + y * m_Surface->pitch + x * 4, 4);
        return pixel;
    }

private:
    SDL_Surface* m_Surface = nullptr;
};

TEST(SpriteAtlasTest, PackedAtlasHoldsEachPictureAtItsSpritesRect) {
    // tests/fixtures/widgets-labels/SpriteAtlas/UIAtlas was packed by tools/pack-atlas from
    // the pictures under Art/UI of the same fixture.
    const auto fixture = testing_support::FixtureContent("widgets-labels");
    testing_support::Harness harness({.content = fixture, .boot = false});
    auto* atlas = engine::Resources::Load<SpriteAtlas>("SpriteAtlas/UIAtlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(SpriteAtlas::FindLoaded("UIAtlas"), atlas);
    const Picture texture(atlas->GetTexture()->GetFile());
    ASSERT_TRUE(texture.Loaded()) << IMG_GetError();
    std::vector<engine::Sprite*> sprites;
    atlas->GetSprites(sprites);
    ASSERT_EQ(sprites.size(), 4u);
    for (const engine::Sprite* sprite : sprites) {
        SCOPED_TRACE(sprite->GetName());
        // A sprite's name is its path under Art/UI without the extension, so 'Icons/Key' leads to
        // Icons/Key.png.
        const Picture source(fixture / "Art" / "UI" / (sprite->GetName() + ".png"));
        ASSERT_TRUE(source.Loaded()) << IMG_GetError();
        const engine::Rect rect = sprite->GetRect();
        // The sizes must match before the loops run, because they use the source's size to read
        // both pictures.
        ASSERT_EQ(rect.width, source.Width());
        ASSERT_EQ(rect.height, source.Height());
        // The rect counts from the bottom; the pictures' rows from the top.
        const int left = static_cast<int>(rect.x), top = texture.Height() - static_cast<int>(rect.yMax());
        // In a texture 64 high, a rect with y 0 and height 32 has yMax 32, so its top row is 64 -
        // 32 = 32. Mismatches are counted first and checked once, which gives one failure per
        // sprite, not one per pixel.
        int differing = 0;
        for (int y = 0; y < source.Height(); ++y) {
            for (int x = 0; x < source.Width(); ++x) differing += texture.At(left + x, top + y) != source.At(x, y);
        }
        EXPECT_EQ(differing, 0);
        // The edges are repeated one pixel outward.
        EXPECT_EQ(texture.At(left - 1, top), source.At(0, 0));
        // This pixel lies diagonally past the lower right corner: for a 16 by 16 picture at left
        // 2, top 2 it is (18, 18), compared with (15, 15) in the source. The packer has to leave
        // at least one pixel around each picture for these reads to stay inside the texture.
        EXPECT_EQ(texture.At(left + source.Width(), top + source.Height()), source.At(source.Width() - 1, source.Height() - 1));
    }
    EXPECT_EQ(atlas->GetSprite("Panel")->GetBorder(), (engine::Vector4{8, 8, 8, 8}));
    EXPECT_EQ(atlas->GetSprite("Icons/Key")->GetPivot(), (engine::Vector2{0.5f, 0.1f}));
}
#endif

}  // namespace
