/*
 * Checks how files in a content folder become sprites, atlases and sorting layers, and how bad
 * ones are reported. The fixture writes settings, pictures and an atlas with one faulty entry; a
 * test adds its own scene or picture and then builds a harness on the folder, so the files must be
 * written first. Faulty content is expected to produce a log message and leave an empty sprite or
 * the default layer, while the rest still loads.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "support/Harness.h"
#include "support/PictureFiles.h"

namespace {

class RenderContentTest : public ::testing::Test {
protected:
    RenderContentTest() {
        // A layer's value is its place in this list: Default is 0, Back 1 and Front 2.
        content.Write("ProjectSettings.json", R"({"scenes": ["Level"], "sortingLayers": ["Default", "Back", "Front"]})");
        content.Write("Pictures/Door.png", testing_support::MakePngHeader(64, 128));
        content.Write("Pictures/Items.png", testing_support::MakePngHeader(256, 256));
        content.Write("Pictures/Broken.png", "not a picture");
        // The 'huge' rect reaches 200 + 100 = 300 in a 256 pixel texture and must be refused.
        // 'coin' comes after it to show that reading goes on past the bad entry.
        content.Write("SpriteAtlas/Items.json", R"({"texture": "Pictures/Items", "sprites": [
            {"name": "key", "rect": [0, 0, 64, 32], "pivot": [0, 0]},
            {"name": "huge", "rect": [200, 200, 100, 100]},
            {"name": "coin", "rect": [64, 0, 32, 32]}]})");
    }
    // Members are built before the constructor body runs, so the folder is there for its first
    // write.
    testing_support::TempFolder content{"escape-content"};
};

TEST_F(RenderContentTest, SpritesFromPicturesAndAtlasesAndLayersFromSettings) {
    content.Write("Scenes/Level.json", R"({"objects": [
        {"name": "Door", "components": [{"type": "SpriteRenderer", "sprite": "Pictures/Door",
            "sortingLayerName": "Front", "sortingOrder": 2, "color": "#FF000080"}]},
        {"name": "Key", "components": [{"type": "SpriteRenderer",
            "sprite": {"atlas": "SpriteAtlas/Items", "sprite": "key"}, "sortingLayerName": "Back"}]}]})");
    testing_support::Harness harness({.content = content.Path(), .scene = "Level"});
    // The harness has already booted the scene at this point, so the message can be in the log
    // before it is declared as expected.
    harness.Logs().Expect("SpriteAtlas/Items.json.sprites[1]: the rect of 'huge' lies outside the texture");
    auto* door = harness.Find("Door")->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(door->GetSprite(), nullptr);
    EXPECT_EQ(door->GetSprite()->GetTexture()->GetWidth(), 64);
    // 64 x 128 pixels at 100 pixels per unit.
    EXPECT_EQ(door->GetSprite()->GetBoundsSize(), engine::Vector2(0.64f, 1.28f));
    // The two 2s have different sources: this one is the position of Front in the settings, the
    // next is the sortingOrder written in the scene.
    EXPECT_EQ(door->GetSortingLayerValue(), 2);
    EXPECT_EQ(door->GetSortingOrder(), 2);
    auto* key = harness.Find("Key")->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(key->GetSprite(), nullptr);
    EXPECT_EQ(key->GetSprite()->GetName(), "key");
    EXPECT_EQ(key->GetSprite()->GetAtlasPath(), "SpriteAtlas/Items");
    // The pivot is the bottom-left corner, so the centre lies half the size away from it: 0.64 x
    // 0.32 units gives (0.32, 0.16).
    EXPECT_EQ(key->GetSprite()->GetBoundsCenter(), engine::Vector2(0.32f, 0.16f));
    EXPECT_EQ(key->GetSortingLayerValue(), 1);

    auto* atlas = engine::Resources::Load<engine::SpriteAtlas>("SpriteAtlas/Items");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetSpriteCount(), 2);
    EXPECT_NE(atlas->GetSprite("coin"), nullptr);
    EXPECT_EQ(atlas->GetSprite("huge"), nullptr);
}

TEST_F(RenderContentTest, APictureCutShortIsADiagnosticAndIsNotLoaded) {
    std::string cut = testing_support::MakePngHeader(64, 64);
    // A PNG chunk takes at least 12 bytes (length, type and checksum), so losing 6 always cuts
    // into the last one.
    cut.resize(cut.size() - 6);  // into the last chunk
    content.Write("Pictures/Cut.png", cut);
    // No scene file is written in this test, so booting is turned off and only the direct loads
    // below run.
    testing_support::Harness harness({.content = content.Path(), .scene = "Level", .boot = false});
    harness.Logs().Expect("picture 'Pictures/Cut'");
    EXPECT_EQ(engine::Resources::Load<engine::Texture>("Pictures/Cut"), nullptr);
    EXPECT_EQ(harness.Logs().Count("is cut short"), 1);
    EXPECT_NE(engine::Resources::Load<engine::Texture>("Pictures/Door"), nullptr) << "a whole file loads";
}

TEST_F(RenderContentTest, BadSpritesAndLayersAreDiagnosticsWithFileAndPath) {
    content.Write("Scenes/Level.json", R"({"objects": [
        {"name": "Room", "children": [
          {"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "Pictures/Broken"}]},
          {"name": "B", "components": [{"type": "SpriteRenderer", "sprite": {"atlas": "SpriteAtlas/Items", "sprite": "nope"}}]},
          {"name": "C", "components": [{"type": "SpriteRenderer", "sprite": "Pictures/Door", "sortingLayerName": "Sky"}]},
          {"name": "D", "components": [{"type": "SpriteRenderer", "sprite": 5}]}]}]})");
    // Booting is held back until the expected messages have been declared.
    testing_support::Harness harness({.content = content.Path(), .scene = "Level", .boot = false});
    auto& logs = harness.Logs();
    logs.Expect("not a PNG file");
    logs.Expect("Scenes/Level.json: Room/A: SpriteRenderer.sprite: the sprite 'Pictures/Broken' could not be loaded");
    logs.Expect("Scenes/Level.json: Room/B: SpriteRenderer.sprite: the sprite atlas 'SpriteAtlas/Items' has no sprite 'nope'");
    logs.Expect("Scenes/Level.json: Room/C: SpriteRenderer.sortingLayerName: unknown sorting layer 'Sky'");
    logs.Expect("Scenes/Level.json: Room/D: SpriteRenderer.sprite: expected a sprite");
    // Room/B makes the atlas load, so the faulty 'huge' entry is reported here too.
    logs.Expect("lies outside the texture");
    ASSERT_TRUE(harness.Boot("Level"));
    // The component survives its bad property: the object still has a renderer, only without a
    // sprite.
    EXPECT_EQ(harness.Find("Room/A")->GetComponent<engine::SpriteRenderer>()->GetSprite(), nullptr);
    EXPECT_EQ(harness.Find("Room/C")->GetComponent<engine::SpriteRenderer>()->GetSortingLayerName(), "Default");
    for (const char* expected : {"not a PNG file", "has no sprite 'nope'", "unknown sorting layer 'Sky'"}) {
        EXPECT_TRUE(logs.Contains(expected)) << expected;
    }
    harness.Step();
    // Only C has a usable sprite.
    ASSERT_NE(engine::RenderSystem::Current(), nullptr);
    EXPECT_EQ(engine::RenderSystem::Current()->GetDrawList().GetItems().size(), 0u) << "no camera in the scene";
}

}  // namespace
