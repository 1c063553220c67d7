/*
 * Checks that animation and particles reach what is drawn. Boot writes pictures, a clip, a
 * controller and a scene made of the given objects, then starts a harness on them. One test poses
 * the clip at chosen times and reads colours and pictures back from the renderer and the widgets;
 * the other steps a camera and a particle system and looks through the render system's draw list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/Harness.h"
#include "support/PictureFiles.h"
#include "support/TempFolder.h"

namespace {

class AnimRenderTest : public ::testing::Test {
protected:
    // All content is written before the harness is made, since booting loads the scene and what it
    // refers to. The order of sortingLayers matters: Default has the value 0 and Front the value
    // 1, which the particle test relies on. The result of booting is not asserted here, so a scene
    // that fails to load shows up later, when its objects are looked up.
    void Boot(const std::string& objects) {
        content.Write("ProjectSettings.json", R"({"identifier": "com.test.engine", "scenes": ["Main"], "sortingLayers": ["Default", "Front"]})");
        content.Write("Pictures/Shut.png", testing_support::MakePngHeader(32, 32));
        content.Write("Pictures/Ajar.png", testing_support::MakePngHeader(32, 32));
        // The door fades out, turns red on its label, and swaps its picture halfway.
        content.Write("Animations/Fade.anim", R"({"length": 1,
            "curves": [{"property": "SpriteRenderer.color.a", "keys": [[0, 1], [1, 0]]},
                       {"path": "Label", "property": "Image.color.g", "keys": [[0, 1], [1, 0]]},
                       {"path": "Caption", "property": "Text.color.b", "keys": [[0, 1], [1, 0.5]]}],
            "objectCurves": [{"property": "SpriteRenderer.sprite", "keys": [[0, "Pictures/Shut"], [0.5, "Pictures/Ajar"]]}]})");
        content.Write("Animations/Door.controller", R"({"states": [{"name": "Fade", "clip": "Animations/Fade"}]})");
        content.Write("Scenes/Main.json", "{\"objects\": [" + objects + "]}");
        harness = std::make_unique<testing_support::Harness>(
            testing_support::HarnessOptions{.content = content.Path(), .boot = false, .frameTime = 0.1f});
        harness->Boot();
    }

    // Declared first so that the folder outlives the harness that reads from it.
    testing_support::TempFolder content;
    std::unique_ptr<testing_support::Harness> harness;
};

TEST_F(AnimRenderTest, ClipsDriveSpriteColourAndPictureImageAndTextColour) {
    Boot(R"({"name": "Door", "components": [{"type": "SpriteRenderer", "sprite": "Pictures/Shut"},
                                            {"type": "Animator", "controller": "Animations/Door"}],
             "children": [{"name": "Label", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
                          {"name": "Caption", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "text": "Door"}]}]})");
    engine::GameObject* door = harness->Find("Door");
    auto* renderer = door->GetComponent<engine::SpriteRenderer>();
    auto* animator = door->GetComponent<engine::Animator>();
    // Play with a normalised time followed by an update of 0 sets the pose for that moment without
    // moving on. At 0.25 the alpha is 1 - 0.25 = 0.75.
    animator->Play("Fade", 0, 0.25f);
    animator->Update(0);
    EXPECT_NEAR(renderer->GetColor().a, 0.75f, 1e-5f);
    // Comparing pointers works because loading the same path again gives the same sprite. An
    // object curve does not blend: it holds Shut until its key at 0.5, so 0.25 still shows it and
    // 0.75 shows Ajar.
    EXPECT_EQ(renderer->GetSprite(), engine::Resources::Load<engine::Sprite>("Pictures/Shut"));
    animator->Play("Fade", 0, 0.75f);
    animator->Update(0);
    EXPECT_NEAR(renderer->GetColor().a, 0.25f, 1e-5f);
    EXPECT_EQ(renderer->GetSprite(), engine::Resources::Load<engine::Sprite>("Pictures/Ajar")) << "sprite swap";
    EXPECT_NEAR(harness->Find("Door/Label")->GetComponent<engine::Image>()->GetColor().g, 0.25f, 1e-5f);
    // Blue runs from 1 to 0.5, so at 0.75 it is 1 - 0.5 * 0.75 = 0.625.
    EXPECT_NEAR(harness->Find("Door/Caption")->GetComponent<engine::Text>()->GetColor().b, 0.625f, 1e-5f);
    EXPECT_EQ(renderer->GetColor().r, 1.0f) << "other channels untouched";
}

TEST_F(AnimRenderTest, ParticlesAreDrawnAsTheirSpriteOnTheSystemsLayer) {
    // A burst of 3 and a rate of 0 make the number of particles exact, however many frames are
    // run.
    Boot(R"({"name": "Camera", "tag": "MainCamera", "transform": {"localPosition": [0, 0, -10]}, "components": [{"type": "Camera"}]},
            {"name": "Sparks", "components": [{"type": "ParticleSystem", "burstCount": 3, "emissionRate": 0, "startSize": 0.5,
                                               "sprite": "Pictures/Shut", "sortingLayerName": "Front", "sortingOrder": 4}]})");
    harness->Step(2);
    const engine::DrawList& list = engine::RenderSystem::Current()->GetDrawList();
    const int sparks = harness->Find("Sparks")->GetInstanceID();
    int drawn = 0;
    for (const engine::DrawItem& item : list.GetItems()) {
        // The list may hold items of other objects too; the source id picks out those of the
        // particle system.
        if (item.sourceId != sparks) continue;
        ++drawn;
        EXPECT_EQ(item.layer, 1);
        EXPECT_EQ(item.order, 4);
        EXPECT_NE(item.texture, nullptr);
        // Corners are in pixels: 0.5 units at 96 pixels each makes a particle 48 pixels wide.
        EXPECT_NEAR(item.corners[1].x - item.corners[0].x, 0.5f * 960 / 10, 1e-2f) << "half a unit: 96 pixels per unit";
    }
    EXPECT_EQ(drawn, 3);
    harness->Logs().Expect("unknown sorting layer 'Nowhere'");
    harness->Find("Sparks")->GetComponent<engine::ParticleSystem>()->SetSortingLayerName("Nowhere");
    // The system was on layer 1 before, so 0 shows that an unknown name falls back to the default
    // layer and does not keep the old one.
    EXPECT_EQ(harness->Find("Sparks")->GetComponent<engine::ParticleSystem>()->GetSortingLayerValue(), 0);
}

}  // namespace
