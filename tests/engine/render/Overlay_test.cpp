/*
 * Checks two things a frame records besides plain sprites: image effects run by a camera, and
 * immediate-mode GUI drawn on top. Small components play the part of game code, and each test sets
 * up a runtime, a render system and a camera, steps the runtime so that the component callbacks
 * run, and then reads the draw list. GUI rectangles are given from the top left, while touches and
 * recorded corners count y from the bottom, so y is turned over on a 960 pixel high screen.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GUI.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/BareRuntime.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// Darkens around a world point: hands its material the point in texture coordinates.
class CentreEffect : public engine::Component, public engine::IImageEffect {
public:
    engine::Vector3 centre{0, 0, 0};
    // Held by value, so the recorded effect can be matched to this component by the material's
    // address.
    engine::Material material{"Hidden/TestVignette"};
    void OnRenderImage(engine::RenderTarget& source, engine::RenderTarget& destination) override {
        const engine::Vector3 screen = GetGameObject().GetComponent<engine::Camera>()->WorldToScreenPoint(centre);
        // Dividing pixels by the target's size gives 0 to 1 coordinates: on a 540 x 960 target the
        // middle, (270, 480), becomes (0.5, 0.5).
        material.SetVector("_Center", {screen.x / static_cast<float>(source.width), screen.y / static_cast<float>(source.height), 0, 0});
        engine::Graphics::Blit(source, destination, &material, 0);
    }
};

TEST(ImageEffectTest, CameraEffectsSeeTheFrameAndTheirBlitIsRecorded) {
    testing_support::BareRuntime runtime;
    engine::RenderSystem render(runtime.Runtime());
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.GetTransform().SetLocalPosition({2, 1, -10});
    cameraObject.AddComponent<engine::Camera>();
    auto& effect = cameraObject.AddComponent<CentreEffect>();
    // The point lies straight ahead of the camera, which shares its x and y, so it must land in
    // the middle of the screen.
    effect.centre = {2, 1, 0};
    runtime.Step();
    const auto& effects = render.GetDrawList().GetEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].material, &effect.material);
    EXPECT_EQ(effects[0].pass, 0);
    EXPECT_NEAR(effect.material.GetVector("_Center").x, 0.5f, 1e-5f);
    EXPECT_NEAR(effect.material.GetVector("_Center").y, 0.5f, 1e-5f);
    // The next frame must start with an empty effect list, not carry over the last one.
    effect.SetEnabled(false);
    runtime.Step();
    EXPECT_TRUE(render.GetDrawList().GetEffects().empty());
}

// Draws a titled box with a button inside it and counts the frames in which the button reports a
// click.
class Menu : public engine::Component {
public:
    int clicks = 0;
    void OnGUI() override {
        engine::GUI::Box({20, 20, 200, 100}, "Title");
        if (engine::GUI::Button({40, 60, 100, 40}, "OK")) ++clicks;
    }
};

TEST(GUITest, OverlayDrawsLastAndButtonsClickOnPressAndReleaseInside) {
    testing_support::BareRuntime runtime;
    engine::RenderSystem render(runtime.Runtime());
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>();
    engine::Texture texture("unused.png", 100, 100);
    engine::Sprite sprite(&texture, {0, 0, 100, 100});
    auto& world = GameObject::Create("World").AddComponent<engine::SpriteRenderer>();
    world.SetSprite(&sprite);
    // With so high an order the sprite would come last if it were sorted together with the GUI, so
    // its place at index 0 shows that the overlay goes after the world.
    world.SetSortingOrder(30000);
    auto& menu = GameObject::Create("Menu").AddComponent<Menu>();
    runtime.Step();
    const auto& items = render.GetDrawList().GetItems();
    ASSERT_EQ(items.size(), 5u);  // the sprite, then box, its title, button, its label
    EXPECT_EQ(items[0].sourceId, world.GetGameObject().GetInstanceID());
    // The box's top-left corner (20, 20) is (20, 940) from the bottom left of 540 x 960.
    EXPECT_EQ(items[1].corners[3], Vector2(20, 940));
    // Corner 1 is the bottom right: x is 20 + 200 = 220 and y is 960 - 20 - 100 = 840.
    EXPECT_EQ(items[1].corners[1], Vector2(220, 840));
    EXPECT_EQ(items[4].kind, engine::DrawKind::Text);
    EXPECT_EQ(items[4].runs->front().text, "OK");

    // GUI y 80 is screen y 880 from the bottom.
    struct Case {
        Vector2 press, release;
        int clicks;
    };
    // On screen the button covers x 40 to 140 and y 860 to 900. The first touch moves 5 pixels but
    // stays inside and clicks; the second leaves before the release and the third only arrives for
    // it, so neither may click.
    for (const Case& c : {Case{{90, 880}, {95, 885}, 1}, Case{{90, 880}, {300, 500}, 0}, Case{{300, 500}, {90, 880}, 0}}) {
        menu.clicks = 0;
        // Press, move and release are each followed by a step, so the GUI sees them in separate
        // frames.
        runtime.Backend().TouchDown(0, c.press);
        runtime.Step();
        runtime.Backend().TouchMove(0, c.release);
        runtime.Step();
        runtime.Backend().TouchUp(0, c.release);
        runtime.Step(2);
        EXPECT_EQ(menu.clicks, c.clicks) << c.press.x << "," << c.press.y << " -> " << c.release.x << "," << c.release.y;
    }
}

class Veil : public engine::Component {
public:
    engine::Color color{0, 0, 0, 0.5f};
    void OnGUI() override {
        // The GUI colour is state shared between calls, so it is put back after drawing; otherwise
        // later GUI drawing would take on the tint.
        const engine::Color previous = engine::GUI::GetColor();
        engine::GUI::SetColor(color);
        engine::GUI::DrawTexture({0, 0, 540, 960});
        engine::GUI::SetColor(previous);
    }
};

TEST(GUITest, DrawTextureIsAPlainRectangleInTheCurrentColourWithItsAlpha) {
    testing_support::BareRuntime runtime;
    engine::RenderSystem render(runtime.Runtime());
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.AddComponent<engine::Camera>();
    GameObject::Create("Veil").AddComponent<Veil>();
    runtime.Step();
    const auto& items = render.GetDrawList().GetItems();
    // The camera has no sprites to show, so the veil is the only item.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, engine::DrawKind::Image);
    EXPECT_EQ(items[0].texture, nullptr) << "untextured: white, tinted";
    EXPECT_EQ(items[0].color, (engine::Color{0, 0, 0, 0.5f})) << "unlike a box, the alpha is not lowered";
    EXPECT_EQ(items[0].cameraRank, engine::DrawList::kOverlayRank);
    EXPECT_EQ(items[0].corners[0], Vector2(0, 0));
    EXPECT_EQ(items[0].corners[2], Vector2(540, 960));
}

}  // namespace
