/*
 * Checks the level's HUD: the level's name and the label that names another scene and leads there.
 * The fixture starts in the hub and changes to level 2 by event, so the HUD comes up as it does in
 * play. An event then shows, places or hides the label, and the tests compare its parts with a
 * table of expected positions. The label also remembers a scene index, which a tap on its plate
 * uses to change the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/drive/TargetLookup.h"
#include "engine/widgets/Text.h"
#include "framework/LMUIConfig.h"
#include "game/GameFixture.h"
#include "game/SceneNameDir.h"
#include "panels/GameUICtrl.h"
#include "support/framework/EventRecorder.h"
#include "ui/NBUIMananger.h"

using game_test::Post;
using Qiro::QConst;
using Qiro::SceneNameDir;

namespace {

// The HUD over the fixture's level "Other" (level 2), reached as a player reaches a level.
class GameUITest : public ::testing::Test {
protected:
    // The language goes into the options because it has to be set before the harness starts; a
    // derived fixture chooses another one through this parameter. The two seconds let the change
    // of scene finish.
    explicit GameUITest(engine::SystemLanguage language = engine::SystemLanguage::English) {
        testing_support::HarnessOptions options = game_test::GameOptions("Hub");
        options.language = language;
        harness = std::make_unique<testing_support::Harness>(options);
        harness->Step();
        Post(QConst::E_ChangeScene, {2});
        harness->StepSeconds(2);
    }
    // Looks a part up below the HUD's root. A part that is not found throws with the lookup's own
    // message, so the test fails with the reason and no empty result is used.
    static engine::GameObject& Part(std::string_view path) {
        const auto found = engine::drive::FindTarget(engine::Str("NBUICanvas/GameUI/", path));
        if (!found) throw std::runtime_error(found.Message());
        return **found;
    }
    static const engine::Text& TextOf(std::string_view path) { return *Part(path).GetComponent<engine::Text>(); }
    static Qiro::GameUICtrl& Hud() { return *Nimbo::NBUIMananger::SP().GetUICtrl<Qiro::GameUICtrl>(Lumo::LMUIConfig::GameUI); }
    static bool LabelShown() { return Part("LoadSceneTip").IsActiveInHierarchy(); }
    // The event's arguments by position: show or hide, the text, the object the label stands at,
    // the scene it leads to and the side. Hiding sends the first one alone.
    void ShowLabel(SceneNameDir dir, int scene = 3) {
        Post(QConst::E_LoadSceneTip, {true, std::string("Wipe"), harness->Find("Lamp"), scene, dir});
    }

    std::unique_ptr<testing_support::Harness> harness;
};

TEST_F(GameUITest, TheLevelsNameIsShownAndTheLabelHiddenUntilARoomShowsIt) {
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Other");
    EXPECT_EQ(TextOf("LevelName").GetText(), "Elsewhere");
    EXPECT_FALSE(LabelShown());
    // 0 is the index before any label has been shown.
    EXPECT_EQ(Hud().SceneIndex(), 0);
}

class GameUIChineseTest : public GameUITest {
protected:
    GameUIChineseTest() : GameUITest(engine::SystemLanguage::ChineseSimplified) {}
};

TEST_F(GameUIChineseTest, TheLevelsNameIsInThePlayersLanguage) { EXPECT_EQ(TextOf("LevelName").GetText(), "别处"); }

// One direction and the layout expected of it. The label's offset is measured from the anchor and
// holds for the plate too; the hand's angle is in degrees.
struct PlacementCase {
    const char* name;
    SceneNameDir dir;
    engine::Vector3 label;
    float handAngle;
    engine::TextAnchor alignment;
    bool handAtAnchor;
};

class GameUILabelTest : public GameUITest, public ::testing::WithParamInterface<PlacementCase> {};

// The hand's angle in (-180, 180].
float SignedAngle(float degrees) {
    // The remainder keeps the sign of its argument and stays within 360 either way, so one
    // correction is enough. An angle of 315 becomes -45, and -180 becomes 180, the form the table
    // uses for Bottom.
    float angle = std::fmod(degrees, 360.0f);
    if (angle > 180.0f) angle -= 360.0f;
    if (angle <= -180.0f) angle += 360.0f;
    return angle;
}

TEST_P(GameUILabelTest, TheLabelStandsAtTheAnchorByItsDirection) {
    const PlacementCase& c = GetParam();
    // An uneven position away from the origin, so a label that ignored its anchor would be
    // noticed.
    harness->Find("Lamp")->GetTransform().SetPosition({1.5f, -2, 0});
    ShowLabel(c.dir);
    harness->Step();
    ASSERT_TRUE(LabelShown());
    EXPECT_EQ(TextOf("LoadSceneTip/SceneName").GetText(), "Wipe");
    const engine::Vector3 at = Part("LoadSceneTip").GetTransform().GetPosition();
    EXPECT_NEAR(at.x, 1.5f, 1e-4f);
    EXPECT_NEAR(at.y, -2, 1e-4f);
    const engine::Vector3 label = Part("LoadSceneTip/SceneName").GetTransform().GetLocalPosition();
    EXPECT_NEAR(label.x, c.label.x, 1e-3f);
    EXPECT_NEAR(label.y, c.label.y, 1e-3f);
    const engine::Vector3 plate = Part("LoadSceneTip/SceneBtn").GetTransform().GetLocalPosition();
    EXPECT_NEAR(plate.x, c.label.x, 1e-3f) << "the plate stands under the text";
    EXPECT_NEAR(plate.y, c.label.y, 1e-3f);
    EXPECT_EQ(TextOf("LoadSceneTip/SceneName").GetAlignment(), c.alignment);
    const engine::Transform& hand = Part("LoadSceneTip/HandImg").GetTransform();
    EXPECT_NEAR(SignedAngle(hand.GetLocalEulerAngles().z), c.handAngle, 1e-3f);
    const engine::Vector3 handAt = hand.GetLocalPosition();
    // Most directions only turn the hand and leave it at (5, 7), where the template has it; Left
    // and Right also move it to the anchor.
    EXPECT_NEAR(handAt.x, c.handAtAnchor ? 0 : 5, 1e-3f) << "the template's place unless the hand goes to the anchor";
    EXPECT_NEAR(handAt.y, c.handAtAnchor ? 0 : 7, 1e-3f);
    EXPECT_EQ(Hud().SceneIndex(), 3);
}

// Left and right mirror each other: the label's x and the hand's angle change sign and the
// alignment swaps sides, as in RightTop with -260 and -45 against LeftTop with 260 and 45. Top and
// Bottom stay centred at x = 0. The case's name becomes part of the test's name, so it must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Directions, GameUILabelTest,
    ::testing::Values(PlacementCase{"RightTop", SceneNameDir::RightTop, {-260, -19, 0}, -45, engine::TextAnchor::MiddleRight, false},
                      PlacementCase{"LeftTop", SceneNameDir::LeftTop, {260, -19, 0}, 45, engine::TextAnchor::MiddleLeft, false},
                      PlacementCase{"RightBottom", SceneNameDir::RightBottom, {-260, 130, 0}, -135, engine::TextAnchor::MiddleRight, false},
                      PlacementCase{"LeftBottom", SceneNameDir::LeftBottom, {260, 130, 0}, 135, engine::TextAnchor::MiddleLeft, false},
                      PlacementCase{"Top", SceneNameDir::Top, {0, -100, 0}, 0, engine::TextAnchor::MiddleCenter, false},
                      PlacementCase{"Bottom", SceneNameDir::Bottom, {0, 180, 0}, 180, engine::TextAnchor::MiddleCenter, false},
                      PlacementCase{"Left", SceneNameDir::Left, {260, 40, 0}, 90, engine::TextAnchor::MiddleLeft, true},
                      PlacementCase{"Right", SceneNameDir::Right, {-260, 40, 0}, -90, engine::TextAnchor::MiddleRight, true}),
    [](const ::testing::TestParamInfo<PlacementCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(GameUITest, AnUnknownDirectionMovesNothing) {
    // Puts the label at a known place first, so that "not moved" can be told from "never placed".
    ShowLabel(SceneNameDir::Top);
    // 9 is none of the directions in the table. The scene differs from the first call's 3, which
    // shows that the index is taken even though the placement is skipped.
    ShowLabel(static_cast<SceneNameDir>(9), 1);
    harness->Step();
    const engine::Vector3 label = Part("LoadSceneTip/SceneName").GetTransform().GetLocalPosition();
    EXPECT_NEAR(label.y, -100, 1e-3f) << "where Top put it";
    EXPECT_EQ(Hud().SceneIndex(), 1) << "the rest of the label is taken";
}

TEST_F(GameUITest, HidingTheLabelKeepsItsSceneAndATapOnItChangesToThatScene) {
    ShowLabel(SceneNameDir::Top, 1);
    harness->Step();
    Post(QConst::E_LoadSceneTip, {false});
    EXPECT_FALSE(LabelShown());
    EXPECT_EQ(Hud().SceneIndex(), 1) << "kept";

    // Shown again with another scene, so the tap has to use the latest index, 3, and not the 1
    // kept from before.
    ShowLabel(SceneNameDir::Top, 3);
    harness->Step();
    // Created only now, so it hears the scene change asked for by the tap and not the one that
    // brought the fixture here.
    testing_support::EventRecorder events;
    const engine::drive::Outcome tapped = harness->Drive().Tap("NBUICanvas/GameUI/LoadSceneTip/SceneBtn");
    ASSERT_TRUE(tapped) << tapped.Message();
    const auto* change = events.Last(QConst::E_ChangeScene);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->args.TryGet<int>(0), 3);
    harness->StepSeconds(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Stages");
}

}  // namespace
