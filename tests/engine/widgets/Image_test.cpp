#include <gtest/gtest.h>

#include <vector>

#include "UiWorld.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Texture.h"

using engine::Rect;

namespace {

// Screen rect and texture-pixel rect of one drawn quad.
struct Piece {
    Rect screen;
    Rect uv;
    friend bool operator==(const Piece&, const Piece&) = default;
};

class ImageTest : public ::testing::Test, public widgets_test::UiWorld {
protected:
    // A 32 x 32 frame at (100, 200) of a 256 x 256 texture, with 8-pixel borders.
    ImageTest() { frame.SetBorder({8, 8, 8, 8}); }

    std::vector<Piece> Pieces(const engine::Image& image) {
        runtime.Step();
        std::vector<Piece> pieces;
        for (const engine::DrawItem& item : render.GetDrawList().GetItems()) {
            if (item.sourceId != image.GetGameObject().GetInstanceID()) continue;
            pieces.push_back({{item.corners[0].x, item.corners[0].y, item.corners[2].x - item.corners[0].x,
                               item.corners[2].y - item.corners[0].y},
                              item.uv});
        }
        return pieces;
    }

    engine::Texture texture{"frame.png", 256, 256};
    engine::Sprite frame{&texture, {100, 200, 32, 32}};
};

TEST_F(ImageTest, SlicedImageStretchesOnlyTheMiddleOfItsSprite) {
    engine::Image& image = MakeImage("Frame", {0, 0}, {100, 60});  // (220, 450) to (320, 510)
    image.SetSprite(&frame);
    image.SetImageType(engine::ImageType::Sliced);
    const std::vector<Piece> pieces = Pieces(image);
    ASSERT_EQ(pieces.size(), 9u);
    // Rows bottom up, columns left to right: corners keep their 8 pixels.
    EXPECT_EQ(pieces[0], (Piece{{220, 450, 8, 8}, {100, 200, 8, 8}}));
    EXPECT_EQ(pieces[1], (Piece{{228, 450, 84, 8}, {108, 200, 16, 8}}));
    EXPECT_EQ(pieces[2], (Piece{{312, 450, 8, 8}, {124, 200, 8, 8}}));
    EXPECT_EQ(pieces[4], (Piece{{228, 458, 84, 44}, {108, 208, 16, 16}}));
    EXPECT_EQ(pieces[8], (Piece{{312, 502, 8, 8}, {124, 224, 8, 8}}));

    image.SetFillCenter(false);
    EXPECT_EQ(Pieces(image).size(), 8u);
    // Smaller than its borders: they shrink alike and the middle row and column vanish.
    image.GetRectTransform()->SetSizeDelta({10, 12});
    const std::vector<Piece> small = Pieces(image);
    ASSERT_EQ(small.size(), 4u);
    EXPECT_EQ(small[0], (Piece{{265, 474, 5, 6}, {100, 200, 8, 8}}));
    EXPECT_EQ(small[3], (Piece{{270, 480, 5, 6}, {124, 224, 8, 8}}));

    // A simple image, or a sprite without a border, is one quad over the whole sprite.
    image.SetImageType(engine::ImageType::Simple);
    EXPECT_EQ(Pieces(image), (std::vector<Piece>{{{265, 474, 10, 12}, {100, 200, 32, 32}}}));
    image.SetImageType(engine::ImageType::Sliced);
    frame.SetBorder({0, 0, 0, 0});
    EXPECT_EQ(Pieces(image).size(), 1u);
}

TEST_F(ImageTest, BordersAreKeptInsideTheSprite) {
    frame.SetBorder({20, 30, 20, -5});
    EXPECT_EQ(frame.GetBorder(), (engine::Vector4{20, 30, 12, 0}));
    frame.SetBorder({40, 2, 0, 40});
    EXPECT_EQ(frame.GetBorder(), (engine::Vector4{32, 2, 0, 30}));
}

}  // namespace
