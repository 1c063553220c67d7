/*
 * Checks the path from sprite renderers and cameras to the sorted draw list, then camera
 * coordinate conversion and material state. The fixture sets up sorting layers, a main camera at z
 * = -10 and one shared sprite; a test adds renderers, steps the runtime to produce a frame and
 * reads the items back, by name or by source object. The list is expected to order by camera
 * first, then sorting layer, order within the layer and distance, farthest first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/Json.h"
#include "support/BareRuntime.h"

using engine::Camera;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

namespace {

class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        // Values follow the position in the list: Default 0, Background 1, Front 2. This has to
        // come before sprites are given a layer by name.
        engine::SortingLayer::Configure(engine::Json::parse(R"({"sortingLayers": ["Default", "Background", "Front"]})"));
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
    }
    // Sorting layers are static state that outlives the fixture, so they are reset to keep them
    // out of later tests.
    ~RenderTest() override { engine::SortingLayer::Reset(); }

    // Adds an object with a renderer that shows the fixture's shared sprite. The frame is not
    // updated until the test steps the runtime.
    SpriteRenderer& AddSprite(const std::string& name, Vector3 position, const std::string& layer = "Default", int order = 0) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetLocalPosition(position);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(&sprite);
        renderer.SetSortingLayerName(layer);
        renderer.SetSortingOrder(order);
        return renderer;
    }

    // Turns the draw list into object names by looking up each item's source ID. The lookup result
    // is used directly, so the drawn objects must still exist when this is called.
    std::vector<std::string> DrawnNames() const {
        std::vector<std::string> names;
        for (const auto& item : render.GetDrawList().GetItems()) {
            names.push_back(engine::Object::FindByInstanceID(item.sourceId)->GetName());
        }
        return names;
    }

    testing_support::BareRuntime runtime;
    // Built from the runtime, so it must stay declared after it; likewise the sprite below points
    // to the texture and follows it.
    engine::RenderSystem render{runtime.Runtime()};
    engine::Texture texture{"unused.png", 200, 100};
    engine::Sprite sprite{&texture, {0, 0, 200, 100}};
    Camera* camera = nullptr;
};

TEST_F(RenderTest, DrawListIsSortedByLayerThenOrderThenDepth) {
    AddSprite("FrontLow", {0, 0, 0}, "Front", -5);
    AddSprite("DefaultFar", {0, 0, 5}, "Default", 0);
    AddSprite("BackgroundHigh", {0, 0, 0}, "Background", 100);
    AddSprite("DefaultNear", {0, 0, -5}, "Default", 0);
    AddSprite("DefaultOrder1", {0, 0, 50}, "Default", 1);
    AddSprite("FrontHigh", {0, 0, 0}, "Front", 3);
    AddSprite("DefaultSameA", {0, 0, 0}, "Default", 0);
    AddSprite("DefaultSameB", {0, 0, 0}, "Default", 0);
    runtime.Step();
    // From the camera at z = -10 the Default sprites of order 0 are 15, 10, 10 and 5 away and are
    // drawn in that order, the two equal ones as they were created. DefaultOrder1 is 60 away, yet
    // order counts before distance. BackgroundHigh has order 100, yet its layer keeps it below
    // FrontLow with order -5.
    const std::vector<std::string> expected{"DefaultFar",   "DefaultSameA",   "DefaultSameB", "DefaultNear",
                                            "DefaultOrder1", "BackgroundHigh", "FrontLow",     "FrontHigh"};
    EXPECT_EQ(DrawnNames(), expected);
}

TEST_F(RenderTest, CamerasDrawInDepthOrderAndSeeOnlyTheirLayers) {
    GameObject& second = GameObject::Create("Second Camera");
    second.GetTransform().SetLocalPosition({0, 0, -10});
    Camera& top = second.AddComponent<Camera>();
    top.SetDepth(5);
    // The masks are complements, so each object is seen by exactly one camera: layer 3 by this
    // one, the other layers by the main camera.
    top.SetCullingMask(1 << 3);
    camera->SetDepth(1);
    camera->SetCullingMask(~(1 << 3));
    // World has the higher sorting layer and order but is expected first, because the camera's
    // depth outweighs both.
    SpriteRenderer& world = AddSprite("World", {0, 0, 0}, "Front", 10);
    SpriteRenderer& hud = AddSprite("Hud", {0, 0, 0}, "Default", 0);
    hud.GetGameObject().SetLayer(3);
    runtime.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"World", "Hud"}));
    const auto& items = render.GetDrawList().GetItems();
    // The rank is the camera's place in depth order, not its depth: depths 1 and 5 give ranks 0
    // and 1.
    EXPECT_EQ(items[0].cameraRank, 0);
    EXPECT_EQ(items[1].cameraRank, 1);
    (void)world;
}

TEST_F(RenderTest, SpriteCornersFollowPivotScaleRotationAndFlip) {
    // 540 x 960 screen, orthographic size 5: 96 pixels per world unit, centre (270, 480).
    SpriteRenderer& renderer = AddSprite("S", {1, 0, 0});
    runtime.Step();
    const auto* item = render.GetDrawList().FindBySource(renderer.GetGameObject().GetInstanceID());
    ASSERT_NE(item, nullptr);
    // 200 x 100 pixels at 100 per unit: 2 x 1 units around the centre pivot.
    EXPECT_NEAR(item->corners[0].x, 270 + 96 * 0.0f, 1e-3f);
    // Corner 0 is the bottom left and corner 2 the top right. The sprite covers world x 0 to 2 and
    // y -0.5 to 0.5, which is (270, 432) to (462, 528) in pixels.
    EXPECT_NEAR(item->corners[0].y, 480 - 48, 1e-3f);
    EXPECT_NEAR(item->corners[2].x, 270 + 96 * 2.0f, 1e-3f);
    EXPECT_NEAR(item->corners[2].y, 480 + 48, 1e-3f);
    // Depth is the distance in front of the camera, from z = -10 to z = 0.
    EXPECT_NEAR(item->depth, 10, 1e-4f);

    renderer.SetFlipX(true);
    renderer.GetTransform().SetLocalScale({2, 1, 1});
    renderer.GetTransform().SetLocalEulerAngles({0, 0, 90});
    runtime.Step();
    // Looked up again, since the pointer from the previous frame refers to a list that the step
    // has replaced.
    item = render.GetDrawList().FindBySource(renderer.GetGameObject().GetInstanceID());
    ASSERT_NE(item, nullptr);
    // Flipped: the texture's bottom-left corner is at local (+1, -0.5); scaled (2, -0.5);
    // rotated 90°: (0.5, 2); moved to (1.5, 2).
    EXPECT_NEAR(item->corners[0].x, 270 + 96 * 1.5f, 1e-2f);
    // World (1.5, 2) is pixel (414, 672).
    EXPECT_NEAR(item->corners[0].y, 480 + 96 * 2.0f, 1e-2f);
}

TEST_F(RenderTest, InvisibleSpritesAreLeftOut) {
    // The view is 540 / 96 = 5.625 units wide, so it ends near x = 2.8, while this sprite covers
    // 19 to 21.
    AddSprite("Offscreen", {20, 0, 0});
    // The camera stands at z = -10 and looks towards larger z, so z = -20 is behind it.
    AddSprite("BehindCamera", {0, 0, -20});
    SpriteRenderer& noSprite = AddSprite("NoSprite", {0, 0, 0});
    noSprite.SetSprite(nullptr);
    SpriteRenderer& disabled = AddSprite("Disabled", {0, 0, 0});
    disabled.SetEnabled(false);
    AddSprite("Visible", {0, 0, 0});
    runtime.Step();
    EXPECT_EQ(DrawnNames(), std::vector<std::string>{"Visible"});
}

TEST_F(RenderTest, DestroyedRendererLeavesTheFrameAndItsHandleEmpties) {
    SpriteRenderer& renderer = AddSprite("Gone", {0, 0, 0});
    // The handle does not keep the renderer alive; it turns false once the object is destroyed.
    engine::Ref<SpriteRenderer> handle(&renderer);
    runtime.Step();
    ASSERT_EQ(render.GetDrawList().GetItems().size(), 1u);
    engine::Object::Destroy(&renderer.GetGameObject());
    runtime.Step();
    EXPECT_FALSE(handle);
    // One more whole frame is run after the destruction before the draw list is checked.
    runtime.Step();
    EXPECT_TRUE(render.GetDrawList().GetItems().empty());
}

TEST_F(RenderTest, UnknownSortingLayerFallsBackToDefault) {
    // Declared before the sprite is added, because setting the layer name is what logs the
    // message.
    runtime.Logs().Expect("unknown sorting layer 'Nowhere'");
    SpriteRenderer& renderer = AddSprite("S", {0, 0, 0}, "Nowhere");
    EXPECT_EQ(renderer.GetSortingLayerName(), "Default");
    EXPECT_EQ(renderer.GetSortingLayerValue(), 0);
}

// A 1080 x 2340 phone with a 640 x 1136 design matched by width: orthographic size
// 6.933, so the visible world is 6.4 units wide.
TEST(CameraConversionTest, ScreenAdaptationExample) {
    testing_support::BareRuntime runtime;
    runtime.Backend().SetScreenSize(1080, 2340);
    runtime.Step();
    GameObject& object = GameObject::Create("Camera");
    object.GetTransform().SetLocalPosition({2, 1, -10});
    Camera& camera = object.AddComponent<Camera>();
    // 2340 / 1080 * 640 / 200 = 6.933 is half the visible height, so the width is 2 * 6.933 * 1080
    // / 2340 = 6.4 units, or 168.75 pixels per unit.
    camera.SetOrthographicSize((2340.0f / 1080.0f) * 640.0f / 200.0f);
    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    // The z of a screen point is its distance from the camera, so 10 lands on world z = 0 and 0
    // stays at z = -10. In the last case x is 270 pixels right of the centre: 270 / 168.75 = 1.6,
    // and 2 + 1.6 = 3.6.
    const Case cases[] = {
        {{540, 1170, 10}, {2, 1, 0}},
        {{0, 0, 10}, {2 - 3.2f, 1 - 6.9333f, 0}},
        {{1080, 2340, 10}, {2 + 3.2f, 1 + 6.9333f, 0}},
        {{810, 1170, 0}, {3.6f, 1, -10}},
    };
    for (const Case& c : cases) {
        const Vector3 world = camera.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-3f);
        EXPECT_NEAR(world.y, c.world.y, 1e-3f);
        EXPECT_NEAR(world.z, c.world.z, 1e-3f);
        const Vector3 back = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
        // The matrix must agree with the method without a division by w, giving pixels in x and y
        // and the distance in z.
        const engine::Vector4 viaMatrix = camera.GetWorldToScreenMatrix() * engine::Vector4(world, 1);
        EXPECT_NEAR(viaMatrix.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(viaMatrix.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(viaMatrix.z, c.screen.z, 1e-3f);
    }
    const engine::Rect view = camera.GetWorldViewRect();
    EXPECT_NEAR(view.width, 6.4f, 1e-3f);
    EXPECT_NEAR(view.height, 13.8667f, 1e-3f);
}

TEST(MaterialTest, KeywordsAndProperties) {
    auto material = engine::Material::Create("NimboUI/Default");
    EXPECT_FALSE(material->IsKeywordEnabled("NIMBOUI_ISGRAY"));
    material->EnableKeyword("NIMBOUI_ISGRAY");
    // Enabled twice but disabled once below: a keyword is either on or off and is not counted.
    material->EnableKeyword("NIMBOUI_ISGRAY");
    EXPECT_TRUE(material->IsKeywordEnabled("NIMBOUI_ISGRAY"));
    material->DisableKeyword("NIMBOUI_ISGRAY");
    EXPECT_FALSE(material->IsKeywordEnabled("NIMBOUI_ISGRAY"));
    // Disabling a keyword that was never enabled must do no harm.
    material->DisableKeyword("NEVER_SET");
    EXPECT_FALSE(material->HasProperty("_Vignette_Color"));
    material->SetColor("_Vignette_Color", {0, 0, 0, 1});
    material->SetVector("_Vignette_Center", {0.5f, 0.5f, 0, 0});
    material->SetFloat("_Threshold", 0.8f);
    EXPECT_TRUE(material->HasProperty("_Vignette_Color"));
    EXPECT_EQ(material->GetColor("_Vignette_Color"), engine::Color::Black());
    EXPECT_FLOAT_EQ(material->GetVector("_Vignette_Center").x, 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Threshold"), 0.8f);
    // A property that was never set reads as zero.
    EXPECT_FLOAT_EQ(material->GetFloat("_Missing"), 0.0f);
}

}  // namespace
