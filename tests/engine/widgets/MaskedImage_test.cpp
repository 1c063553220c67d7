/*
 * Checks that a masked image is drawn as bands around its hole and lets taps through there. The
 * fixture stacks a full-screen image, the mask and a hole rect that sticks out past the mask's
 * right edge. Bands() steps the world and collects what the mask drew, and the hit tests after it
 * rely on that step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWorld.h"
#include "engine/events/EventSystem.h"
#include "engine/events/EventTestSupport.h"
#include "engine/widgets/MaskedImage.h"

using engine::Rect;
using engine::Vector2;

namespace {

class MaskedImageTest : public ::testing::Test, public widgets_test::UiWorld {
protected:
    // "Below" is made first, so it lies under the mask and is hit only where the mask lets a tap
    // pass.
    MaskedImageTest() {
        MakeImage("Below", {0, 0}, {540, 960});
        engine::GameObject& maskObject = engine::GameObject::Create("Mask", &canvas->GetTransform());
        maskObject.AddComponent<engine::RectTransform>().SetSizeDelta({200, 200});  // (170, 380) to (370, 580)
        mask = &maskObject.AddComponent<engine::MaskedImage>();
        hole = MakeImage("Hole", {80, 0}, {100, 40}).GetRectTransform();  // (300, 460) to (400, 500)
        // Otherwise the hole's own image, being on top, would take the taps meant to go through
        // it.
        hole->GetGameObject().GetComponent<engine::Image>()->SetRaycastTarget(false);
        mask->SetHole(hole);
    }

    std::vector<Rect> Bands() {
        runtime.Step();
        std::vector<Rect> bands;
        for (const engine::DrawItem& item : render.GetDrawList().GetItems()) {
            if (item.sourceId != mask->GetGameObject().GetInstanceID()) continue;
            bands.push_back({item.corners[0].x, item.corners[0].y, item.corners[2].x - item.corners[0].x,
                             item.corners[2].y - item.corners[0].y});
        }
        return bands;
    }

    engine::MaskedImage* mask = nullptr;
    engine::RectTransform* hole = nullptr;
};

TEST_F(MaskedImageTest, AHoleReachingPastTheImageIsCutWhereTheyMeet) {
    // Below, above, then left of the hole; it reaches past the right edge, so no right band.
    EXPECT_EQ(Bands(), (std::vector<Rect>{{170, 380, 200, 80}, {170, 500, 200, 80}, {170, 460, 130, 40}}));
    EXPECT_EQ(events_test::TopHit({320, 480}), "Below") << "through the hole";
    // Inside the hole's rect but right of the mask's edge at 370.
    EXPECT_EQ(events_test::TopHit({390, 480}), "Below") << "beside the image";
    EXPECT_EQ(events_test::TopHit({250, 480}), "Mask");
    EXPECT_EQ(events_test::TopHit({320, 520}), "Mask");
}

TEST_F(MaskedImageTest, WithoutAnActiveHoleItIsAPlainImage) {
    hole->GetGameObject().SetActive(false);
    EXPECT_EQ(Bands(), (std::vector<Rect>{{170, 380, 200, 200}}));
    EXPECT_EQ(events_test::TopHit({320, 480}), "Mask");
    hole->GetGameObject().SetActive(true);
    // The hole is active again first, so that what makes the mask whole this time is the
    // destruction alone. The pointer isn't used after this.
    engine::Object::Destroy(&hole->GetGameObject());
    EXPECT_EQ(Bands(), (std::vector<Rect>{{170, 380, 200, 200}})) << "a destroyed hole is no hole";
    EXPECT_EQ(events_test::TopHit({320, 480}), "Mask");
}

}  // namespace
