/*
 * Tweens the colour, alpha and visible text of components in a loaded scene, and compares them
 * with values worked out by hand. The constructor writes the scene and boots it, so every test
 * starts with a sprite that fades itself through a state machine, an image and a line of marked-up
 * text. Some tests step frames, while others jump to a time with Goto and read the result at once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

using engine::Tweens;

namespace {

class TweenRenderTest : public ::testing::Test {
protected:
    // The project and scene files have to exist before the harness boots and loads them. The fade
    // belongs to the sprite's own machine and so starts without any call from a test.
    TweenRenderTest() {
        content.Write("ProjectSettings.json", R"({"identifier": "com.test.engine", "scenes": ["Main"]})");
        content.Write("Scenes/Main.json", R"({"objects": [
            {"name": "Mask", "components": [{"type": "SpriteRenderer", "color": [0, 0, 0, 0]},
              {"type": "FsmComponent", "fsm": {"states": [{"name": "Show", "actions": [
                  {"type": "TweenFade", "alpha": 0.7, "duration": 0.4, "ease": "Linear", "waitForEnd": true}],
                  "transitions": [{"event": "FINISHED", "to": "Shown"}]}, {"name": "Shown"}]}}]},
            {"name": "Panel", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "color": [1, 1, 1, 1]}]},
            {"name": "Line", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "text": "<color=#ff0000>ab</color> cd"}]}]})");
        harness = std::make_unique<testing_support::Harness>(
            testing_support::HarnessOptions{.content = content.Path(), .boot = false, .frameTime = 0.1f});
        harness->Boot();
    }

    // Comes before the harness so that the folder is removed only after the runtime has been torn
    // down.
    testing_support::TempFolder content;
    std::unique_ptr<testing_support::Harness> harness;
};

TEST_F(TweenRenderTest, AFadeActionTweensTheSpriteAlphaAndKeepsItsColour) {
    auto* mask = harness->Find("Mask")->GetComponent<engine::SpriteRenderer>();
    // Two frames are half of 0.4 s, so alpha is half of 0.7. Red stays 0 because the fade must
    // change nothing but alpha.
    harness->Step(2);
    EXPECT_NEAR(mask->GetColor().a, 0.35f, 1e-4f);
    EXPECT_EQ(mask->GetColor().r, 0.0f);
    // At 0.5 s the fade is over, and its FINISHED event has moved the machine on.
    harness->Step(3);
    EXPECT_NEAR(mask->GetColor().a, 0.7f, 1e-5f);
    EXPECT_EQ(engine::FsmComponent::Find(*harness->Find("Mask"))->GetFsm().GetActiveStateName(), "Shown");
}

TEST_F(TweenRenderTest, ImageTintAndFadeAtKnownPoints) {
    auto* panel = harness->Find("Panel")->GetComponent<engine::Image>();
    // Goto applies the value immediately, without a frame. Half way from white to blue, red has
    // dropped to 0.5 while blue is 1 at both ends.
    Tweens::Tint(*panel, {0, 0, 1, 1}, 1.0f).SetEase(engine::Ease::Linear).Goto(0.5f);
    EXPECT_NEAR(panel->GetColor().r, 0.5f, 1e-5f);
    EXPECT_NEAR(panel->GetColor().b, 1.0f, 1e-5f);
    // The first half of this ease is 16t^5. At t = 0.25 that is 16 / 1024 = 0.015625, the share of
    // alpha already lost.
    Tweens::Fade(*panel, 0.0f, 1.0f).SetEase(engine::Ease::InOutQuint).Goto(0.25f);
    EXPECT_NEAR(panel->GetColor().a, 1 - 0.015625f, 1e-5f);
}

TEST_F(TweenRenderTest, ATextRevealGrowsTheVisibleCharactersWithoutCountingMarkup) {
    auto* line = harness->Find("Line")->GetComponent<engine::Text>();
    // The letters and the space count, the colour tags do not.
    ASSERT_EQ(line->GetCharacterCount(), 5);
    std::vector<int> seen;
    auto& reveal = Tweens::Reveal(*line, 0.5f);
    // The callback runs after the tween has written its value, so it records what the text shows
    // in that frame. Five characters over 0.5 s give one more for each frame, and the sixth step
    // adds no entry.
    reveal.OnUpdate([&] { seen.push_back(line->GetVisibleCharacters()); });
    EXPECT_EQ(line->GetVisibleCharacters(), -1) << "unchanged until the tween starts";
    harness->Step(6);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(line->GetVisibleCharacters(), 5);
}

TEST_F(TweenRenderTest, TweensOfADestroyedGraphicEnd) {
    auto* panel = harness->Find("Panel")->GetComponent<engine::Image>();
    // The handle empties when the tween is freed. Only 0.3 s of the 1 s fade are played, so it can
    // be empty at the end only because the panel was destroyed.
    engine::Ref<engine::Tween> fade(&Tweens::Fade(*panel, 0.0f, 1.0f));
    harness->Step();
    engine::Object::Destroy(harness->Find("Panel"));
    harness->Step(2);
    EXPECT_FALSE(fade);
}

}  // namespace
