#include <gtest/gtest.h>

#include "engine/drive/TargetLookup.h"
#include "framework/NBUIEvent.h"
#include "ui/QiroScaleSprite.h"
#include "UiTestSupport.h"

using testing_support::Harness;
using namespace ui_testing;

namespace {

// A panel shown on the persistent canvas over a room's sprite: a player's tap lands on the
// panel, so the harness's driver refuses to tap the sprite and names the panel.
TEST(PanelCoverTest, ATapOnASpriteUnderAShownPanelFailsNamingThePanelUntilThePanelHides) {
    Harness h(UiOptions("Sprites"));
    RegisterPanel(101, "PanelA", 0);
    h.Find("Lever")->GetTransform().SetPosition({0, 0, 0});  // the screen's centre, where PanelA shows
    int clicks = 0;
    h.Find("Lever")->GetComponent<Qiro::QiroScaleSprite>()->onClick.Connect([&] { ++clicks; });
    h.Step();

    Post(Nimbo::NBUIEvent::UIShow, 101);
    h.Step();
    const engine::drive::Outcome covered = h.Drive().Tap("Lever");
    ASSERT_FALSE(covered);
    EXPECT_EQ(covered.Message(), "Lever is covered by NBUICanvas(Clone)/PanelA(Clone) at (270, 480)");
    EXPECT_TRUE(engine::drive::FindTarget("NBUICanvas/PanelA")) << "a copy of a template is named without \"(Clone)\"";
    EXPECT_EQ(clicks, 0);

    Post(Nimbo::NBUIEvent::UIHide, 101);
    h.Step();
    EXPECT_TRUE(h.Drive().Tap("Lever"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
