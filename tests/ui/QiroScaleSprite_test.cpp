/*
 * Presses the sprites of a fixture scene with simulated touches and checks the scale, the events
 * and the sounds that follow. A touch reaches a sprite when the harness steps, so the tests step
 * between moving the finger and looking. They also step once before reading a sprite, which lets
 * the scene start.
 */
#include <gtest/gtest.h>

#include "audio/NBAudioManager.h"
#include "engine/render/ShaderFeatures.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/NBUIMaterial.h"
#include "ui/QiroScaleSprite.h"
#include "UiTestSupport.h"

using testing_support::Harness;
using namespace ui_testing;

namespace {

// The path has to name an object that carries the component; the check only puts the path into the
// report.
Qiro::QiroScaleSprite& SpriteAt(Harness& h, std::string_view path) {
    auto* sprite = h.Find(path)->GetComponent<Qiro::QiroScaleSprite>();
    EXPECT_NE(sprite, nullptr) << path;
    return *sprite;
}

TEST(QiroScaleSpriteTest, PressedItShowsItsScalePlusTheOffsetAndAClickPlaysItsSoundAtOnce) {
    Harness h(UiOptions("Sprites"));
    h.Step();
    auto& lever = SpriteAt(h, "Lever");
    std::vector<std::string> events;
    lever.pointDwon.Connect([&] { events.push_back("down"); });
    lever.pointUp.Connect([&] { events.push_back("up"); });
    lever.onClick.Connect([&] { events.push_back("click"); });
    const engine::Vector2 at = h.ScreenPointOf("Lever");
    // Counted before the press, so the later difference of one covers both the press and the
    // release.
    const std::size_t sounds = Nimbo::NBAudioManager::SP()->GetSoundCount();

    h.TouchDown(at);
    h.Step();
    const engine::Vector3 pressed = lever.GetTransform().GetLocalScale();
    // The lever rests at 1 and its offset is -0.05 on each axis, which gives 0.95.
    EXPECT_NEAR(pressed.x, 0.95f, 1e-6);
    EXPECT_NEAR(pressed.y, 0.95f, 1e-6);
    EXPECT_NEAR(pressed.z, 0.95f, 1e-6);
    h.TouchUp(at);
    h.Step();
    EXPECT_EQ(lever.GetTransform().GetLocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"})) << "the click in the frame of the release";
    EXPECT_EQ(Nimbo::NBAudioManager::SP()->GetSoundCount(), sounds + 1) << "its click sound plays once";
}

TEST(QiroScaleSpriteTest, ItKeepsItsOwnInitialScaleAndLongPressesWhileHeld) {
    Harness h(UiOptions("Sprites"));
    h.Step();
    auto& knob = SpriteAt(h, "Knob");
    EXPECT_EQ(knob.InitScale(), engine::Vector3(2, 2, 1));
    int held = 0;
    knob.onLongPress.Connect([&] { ++held; });
    const engine::Vector2 at = h.ScreenPointOf("Knob");
    h.TouchDown(at);
    h.Step(10);
    // The long press fires once per frame while held, so 10 steps give 10.
    EXPECT_EQ(held, 10);
    const engine::Vector3 pressed = knob.GetTransform().GetLocalScale();
    // The offset is added and does not multiply: with 0.1, x goes from 2 to 2.1 and z from 1 to
    // 1.1, where a factor of 1.05 would leave z at 1.05.
    EXPECT_NEAR(pressed.x, 2.1f, 1e-6);
    EXPECT_NEAR(pressed.z, 1.1f, 1e-6);
    // The finger never lifts, so going inactive has to end the press by itself and restore the
    // scale.
    knob.GetGameObject().SetActive(false);
    h.Step(3);
    EXPECT_EQ(held, 10) << "disabling it while held stops it";
    EXPECT_EQ(knob.GetTransform().GetLocalScale(), engine::Vector3(2, 2, 1));
}

TEST(QiroScaleSpriteTest, ANonInteractableSpriteIsGreyAndSilent) {
    Harness h(UiOptions("Sprites"));
    h.Step();
    auto& lever = SpriteAt(h, "Lever");
    int clicks = 0;
    lever.onClick.Connect([&] { ++clicks; });
    lever.SetInteractable(false);
    const std::size_t sounds = Nimbo::NBAudioManager::SP()->GetSoundCount();
    h.TapObject("Lever");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Nimbo::NBAudioManager::SP()->GetSoundCount(), sounds);
    EXPECT_EQ(lever.GetTransform().GetLocalScale(), engine::Vector3(1, 1, 1));
    const auto* renderer = h.Find("Lever")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(renderer->GetMaterial()->GetShaderName(), Nimbo::NBUIMaterial::kShader);
    // The material is read from the renderer again for each check, so the test holds whether the
    // sprite changes its material or swaps it.
    EXPECT_TRUE(engine::ShaderFeatures::DrawsGrey(*renderer->GetMaterial()));
    lever.SetInteractable(true);
    EXPECT_FALSE(engine::ShaderFeatures::DrawsGrey(*renderer->GetMaterial()));
}

}  // namespace
