/*
 * Checks the Sandbox scene's drawing order, its hit testing and its scrolling, then the player's
 * headless run and its parsing of window sizes. The scene tests share a fixture that registers the
 * Sandbox's own component types and loads the scene; pointer positions are in screen pixels, with
 * y counted from the bottom. The last two tests need no fixture and call the player's functions
 * directly.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "Player.h"
#include "SandboxTypes.h"
#include "engine/events/EventSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "EscapeSystem.h"
#include "support/Harness.h"

namespace {

// The Sandbox shows 100 pixels per world unit around the screen centre (270, 480).
class SandboxTest : public ::testing::Test {
protected:
    // Registered before the harness loads the scene.
    bool registered = (escape_player::RegisterSandboxTypes(), true);
    testing_support::Harness harness{{.content = testing_support::DemoContent(), .scene = "Sandbox", .install = escape_system::InstallEscapeSystem}};
};

TEST_F(SandboxTest, LoadsWithoutDiagnosticsAndDrawsEveryLayer) {
    harness.Step(2);
    const engine::DrawList& list = engine::RenderSystem::Current()->GetDrawList();
    // Back to front: Default, Background, QiroLayer, then the canvas on NBUILayer.
    const int sky = list.IndexOfSource(harness.Find("Sky")->GetInstanceID());
    const int ground = list.IndexOfSource(harness.Find("Ground")->GetInstanceID());
    const int lamp = list.IndexOfSource(harness.Find("Lamp")->GetInstanceID());
    const int panel = list.IndexOfSource(harness.Find("Canvas/Panel")->GetInstanceID());
    // Only the sky needs this check. Once its index is 0 or more, the rising chain below forces
    // the other three to be in the list as well.
    ASSERT_GE(sky, 0);
    EXPECT_LT(sky, ground);
    EXPECT_LT(ground, lamp);
    EXPECT_LT(lamp, panel);
    EXPECT_TRUE(harness.Logs().Diagnostics().empty());
}

TEST_F(SandboxTest, TappingTheLampChangesItsColour) {
    auto* lamp = harness.Find("Lamp")->GetComponent<engine::SpriteRenderer>();
    const engine::Color before = lamp->GetColor();
    harness.Step();
    const engine::Vector2 lampOnScreen = harness.ScreenPointOf("Lamp");
    // The lamp is 1.5 units right of the centre and 3 above it, which at 100 pixels per unit gives
    // (420, 780).
    EXPECT_NEAR(lampOnScreen.x, 270 + 150, 1e-3f);
    EXPECT_NEAR(lampOnScreen.y, 480 + 300, 1e-3f);
    harness.TapObject("Lamp");
    EXPECT_EQ(harness.Find("Lamp")->GetComponent<escape_player::TapColorCycle>()->GetTaps(), 1);
    EXPECT_NE(lamp->GetColor(), before);
    // The mirrored point (120, 780) has no lamp, so the count must stay at 1.
    harness.Tap({270 - 150, 480 + 300});  // empty sky
    EXPECT_EQ(harness.Find("Lamp")->GetComponent<escape_player::TapColorCycle>()->GetTaps(), 1);
}

TEST_F(SandboxTest, ButtonCountsClicksAndTheUIBlocksTheScene) {
    harness.Step();
    const engine::Vector2 button = harness.ScreenPointOf("Canvas/Panel/Button");
    EXPECT_NEAR(button.x, 270, 1e-3f);
    // 652 is the distance from the top of the 960-pixel screen, so the button's centre is 308 from
    // the bottom.
    EXPECT_NEAR(button.y, 960 - 652, 1e-3f);
    harness.TapObject("Canvas/Panel/Button");
    // The label is a child of the button, and a tap on it has to count as a click on the button:
    // two taps, "Clicks: 2".
    harness.TapObject("Canvas/Panel/Button/Label");
    EXPECT_EQ(harness.Find("Canvas/Panel/Counter")->GetComponent<engine::Text>()->GetText(), "Clicks: 2");
}

TEST_F(SandboxTest, ScrollViewMovesItsRowAndMaskedItemsAreNotHit) {
    harness.Step();
    auto* row = harness.Find("Canvas/Panel/Scroll/Row")->GetComponent<engine::RectTransform>();
    // The third item reaches past the view's right edge (500): there the panel is hit.
    engine::PointerEventData data(engine::EventSystem::GetCurrent());
    std::vector<engine::RaycastResult> results;
    // At x = 490 the item is inside the view and is hit first. At 510 the mask cuts it off, so the
    // first hit is the panel behind, although the item's rectangle reaches that far.
    for (const auto& [x, expected] : {std::pair{490.0f, "Item2"}, std::pair{510.0f, "Panel"}}) {
        data.position = {x, 125};
        engine::EventSystem::GetCurrent()->RaycastAll(data, results);
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(results.front().GetGameObject()->GetName(), expected) << x;
    }
    // The pointer goes 200 pixels to the left in 10 moves, and the row must follow past -150.
    harness.Drag({400, 125}, {200, 125}, 10);
    EXPECT_LT(row->GetAnchoredPosition().x, -150);
    // Three seconds let the movement after the release settle. The row must then rest between -541
    // and -100: neither pulled beyond its end nor sprung back to the start.
    harness.StepSeconds(3);
    EXPECT_GT(row->GetAnchoredPosition().x, -541) << "elastic: the row ends inside its view";
    EXPECT_LT(row->GetAnchoredPosition().x, -100);
}

TEST(PlayerTest, HeadlessRunOf120FramesSucceeds) {
    std::ostringstream out;
    escape_player::PlayerOptions options;
    options.content = testing_support::DemoContent();
    options.scene = "Sandbox";
    options.headless = true;
    options.frames = 120;
    // A folder of its own keeps the run away from other saves, and from the lock another running
    // game would hold on a shared one.
    testing_support::TempFolder data("escape-data");
    options.data = data.Path();
    EXPECT_EQ(escape_player::RunPlayer(options, out), 0) << out.str();
    EXPECT_NE(out.str().find("ran 120 frames"), std::string::npos) << out.str();
}

TEST(PlayerTest, SizesAreParsedStrictly) {
    struct Case {
        const char* text;
        bool ok;
        int width, height;
    };
    // Besides missing parts, a sign and an inner space, the list holds "10x10" and "99999999x2":
    // both are well formed, so the parser must also reject sizes by their value.
    for (const Case& c : {Case{"540x960", true, 540, 960}, Case{"1080x2340", true, 1080, 2340}, Case{"540", false, 0, 0},
                          Case{"x960", false, 0, 0}, Case{"540x", false, 0, 0}, Case{"-5x10", false, 0, 0},
                          Case{"10x10", false, 0, 0}, Case{"99999999x2", false, 0, 0}, Case{"5 40x960", false, 0, 0}}) {
        int width = 0, height = 0;
        EXPECT_EQ(escape_player::ParseSize(c.text, width, height), c.ok) << c.text;
        // The outputs are compared only on success; what a refused text leaves in them is not
        // fixed by this test.
        if (c.ok) {
            EXPECT_EQ(width, c.width);
            EXPECT_EQ(height, c.height);
        }
    }
}

}  // namespace
