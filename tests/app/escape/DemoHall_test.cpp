/*
 * Checks how the Hall's objects act on one another, with each test starting in the room itself. A
 * test brings the room to the point it needs by forcing a state with Put, writing flags with
 * SetFlags or adding an item with Give, then taps or drags and reads the states, the bag, the
 * labels and the sounds. The flags, the bag and the object states are separate stores, so a test
 * can set one without the others to see which of them an object really listens to. Tests of what
 * is kept pause the game, step a frame and start the Hall again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DemoGameFixture.h"
#include "engine/drive/ScreenPoint.h"
#include "engine/sound/HeadlessAudioMixer.h"
#include "engine/sound/SoundModule.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "framework/LMEvent.h"
#include "framework/NBEventManager.h"
#include "game/GameLevelAttrData.h"
#include "game/LiveBag.h"
#include "game/SceneNameDir.h"
#include "support/framework/EventRecorder.h"

namespace {

// The Hall's puzzle, room object by room object, entered directly with Pip's first words
// read; the walkthrough scripts play it whole.
class DemoHallTest : public demo_test::DemoGameTest {
protected:
    // GoogleTest builds a new fixture object for each test, so each body begins in a newly started
    // Hall with the dialog and the guide out of the way.
    DemoHallTest() {
        Start("Hall");
        ReadDialog();
        SkipGuide();
    }
    // Fetched through the instance on each call instead of being held, so a test need not care
    // whether a restart has replaced the game object.
    Qiro::GameLevelAttrData& Flags() const { return Qiro::QCatPuzzleGame::Instance()->GetGameLevelData(); }
    // Writes the flags and nothing else: no machine changes state and no item leaves the bag. That
    // lets a test claim a step was done while the room shows otherwise.
    void SetFlags(bool opener, bool hammer, bool cup) const {
        Flags().level0UseDao = opener;
        Flags().level0UseChuiJian = hammer;
        Flags().level0UseChaBei = cup;
    }
    // Item numbers as the tests use them: 1001 letter opener, 1002 hammer, 1003 cup, 1004 spindle,
    // 1005 brass knob, 1006 the handle made from the last two.
    static void Give(int item) { Nimbo::NBEventManager::SP().ExecuteEvent(Lumo::LMEvent::BagAddItem, {item}); }
    // The ids come in the order the bag's dictionary yields them. The tests compare with one id or
    // with none, so they do not depend on that order.
    static std::vector<int> Bag() {
        std::vector<int> ids;
        Qiro::QCatPuzzleGame::Instance()->GetPropVoDic().ForEach([&](int id, const Qiro::BagItemVo&) { ids.push_back(id); });
        return ids;
    }
    // Forces the state without the tap or drag that would lead there in play, then steps two
    // frames so that objects watching this one can react. A failed assertion leaves Put but not
    // the calling test, which carries on.
    void Put(std::string_view object, std::string_view state) {
        ASSERT_TRUE(Machine(object).SetState(state));
        harness->Step(2);
    }
    int AnswerIndex() const { return UserData()["answerData"]["index"]; }
    // The cast is unchecked and holds only while the harness runs with the headless mixer. A clip
    // counts only while a voice is still playing it, so callers have to ask soon after the sound
    // starts.
    static bool ClipPlaying(const std::string& clip) {
        const auto& mixer = static_cast<engine::HeadlessAudioMixer&>(engine::SoundModule::Find()->GetMixer());
        for (const auto* voice : mixer.GetPlaying()) {
            if (voice->clip == clip) return true;
        }
        return false;
    }

    static constexpr const char* kLabel = "NBUICanvas/GameUI/LoadSceneTip";
    static constexpr const char* kNameTip = "ms_dj_feature_root/NameCanvas";
    static constexpr const char* kLabelButton = "NBUICanvas/GameUI/LoadSceneTip/SceneBtn";
};

// The first three values go into SetFlags; latch and door are the states expected once the cup
// stands on the saucer.
struct LatchCase {
    const char* name;
    bool opener, hammer, cup;
    const char* latch;
    const char* door;
};

class DemoHallLatchTest : public DemoHallTest, public ::testing::WithParamInterface<LatchCase> {};

TEST_P(DemoHallLatchTest, TheCupOnTheSaucerHasTheLatchTestTheThreeFlags) {
    const LatchCase& c = GetParam();
    SetFlags(c.opener, c.hammer, c.cup);
    // These frames give the latch its chance to react to the flags alone, so that a release before
    // the cup is placed would show.
    harness->Step(2);
    EXPECT_EQ(StateOf("Latch"), "Locked") << "it waits for the cup whatever the flags say";
    // Forcing the saucer does not set the cup's flag. In the NoCup case the flags are true, true,
    // false: the saucer holds the cup, yet the latch goes to Stuck and the door stays Latched.
    Put("Saucer", "WithCup");
    EXPECT_EQ(StateOf("Latch"), c.latch);
    EXPECT_EQ(StateOf("Door"), c.door);
}

// The name in each case becomes part of the test's name, so it has to be unique in this list and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DemoHallLatchTest,
                         ::testing::Values(LatchCase{"AllThree", true, true, true, "Released", "Unlatched"},
                                           LatchCase{"NoOpener", false, true, true, "Stuck", "Latched"},
                                           LatchCase{"NoHammer", true, false, true, "Stuck", "Latched"},
                                           LatchCase{"NoCup", true, true, false, "Stuck", "Latched"}),
                         [](const ::testing::TestParamInfo<LatchCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(DemoHallTest, EachLatchPinLiftsWithAClickWhenTheRoomSetsItsFlagAndDropsWhenTheDoorOpens) {
    struct Case {
        const char* pin;
        const char* source;
        const char* state;
    };
    for (const Case& c : {Case{"LatchPin1", "Envelope", "Open"}, Case{"LatchPin2", "CrackedTile", "Cleared"}, Case{"LatchPin3", "Saucer", "WithCup"}}) {
        EXPECT_EQ(StateOf(c.pin), "Seated") << c.pin;
        EXPECT_EQ(SpriteOf(c.pin), "LatchPinSeated") << c.pin;
        Put(c.source, c.state);
        // Asked right after Put's two frames, because the click is short and is over by the end of
        // the half second that follows.
        EXPECT_TRUE(ClipPlaying("Click")) << c.pin << " clicks as it lifts";
        harness->StepSeconds(0.5f);
        EXPECT_EQ(StateOf(c.pin), "Lifted") << c.pin;
        EXPECT_EQ(SpriteOf(c.pin), "LatchPinLifted") << c.pin;
    }
    const char* const pins[] = {"LatchPin1", "LatchPin2", "LatchPin3"};
    // Makes sure the lifting clicks have died away; otherwise the next check could pass on an old
    // click and prove nothing about the drop.
    ASSERT_FALSE(ClipPlaying("Click"));
    Put("Door", "Opened");
    EXPECT_TRUE(ClipPlaying("Click")) << "the pins click as they drop";
    harness->StepSeconds(0.5f);
    for (const char* pin : pins) {
        EXPECT_EQ(StateOf(pin), "Dropped") << pin;
        // A dropped pin wears the same sprite as one that was never lifted, so only the state
        // tells them apart, and both are checked.
        EXPECT_EQ(SpriteOf(pin), "LatchPinSeated") << pin;
    }
    harness->Backend().Pause(true);
    harness->Step();
    Start("Hall");
    for (const char* pin : pins) {
        EXPECT_EQ(StateOf(pin), "Dropped") << pin << " is kept";
        EXPECT_EQ(SpriteOf(pin), "LatchPinSeated") << pin << " is kept";
    }
    EXPECT_FALSE(ClipPlaying("Click")) << "a pin restored as dropped does not click again";
}

TEST_F(DemoHallTest, ATapOrTheHandleOnTheLatchedDoorRattlesItAndTheTipSaysItIsStillLatched) {
    // The handle is in the bag during both rounds, so the plain tap also shows that merely owning
    // it does not open the door.
    Give(1006);
    for (const bool withHandle : {false, true}) {
        SCOPED_TRACE(withHandle ? "the handle dropped" : "a tap");
        const engine::drive::Outcome done = withHandle ? harness->Drive().Drag("bag:1006", "Door") : harness->Drive().Tap("Door");
        ASSERT_TRUE(done) << done.Message();
        // Rattling passes by itself, so it has to be read straight after the gesture. The 2.5
        // seconds below outlast both the rattle and the tip, and bring the door back to Latched
        // for the second round.
        EXPECT_EQ(StateOf("Door"), "Rattling");
        EXPECT_TRUE(ClipPlaying("Creak"));
        EXPECT_TRUE(Shows(kNameTip));
        EXPECT_EQ(Object(kNameTip).GetComponentInChildren<engine::Text>(true)->GetText(), "Still latched.");
        harness->StepSeconds(2.5f);
        EXPECT_EQ(StateOf("Door"), "Latched");
        EXPECT_FALSE(Shows(kNameTip)) << "the tip goes after its time";
    }
    EXPECT_EQ(Bag(), std::vector<int>{1006}) << "the latched door takes no handle";
}

TEST_F(DemoHallTest, TheBagColumnStaysInPlaceWhenAnItemIsDraggedOutAndUsedUp) {
    Give(1003);
    Give(1006);
    harness->StepSeconds(1);
    // A fatal assertion cannot be used in a lambda that returns a value, so a cell without a
    // screen point is reported as a failure and stands in as the zero vector.
    const auto cellAt = [this](const char* cell) {
        const auto point = engine::drive::ScreenPointOf(Object(engine::Str("NBUICanvas/BagPanel/Scroll/Content/", cell)));
        EXPECT_TRUE(point) << point.Message();
        return point ? *point : engine::Vector2{};
    };
    // The first and the last cell are both measured, so a shift of the whole column and a change
    // in its spacing would each show. The cup is dragged out while the handle stays behind, the
    // case in which closing the gap could move the cells.
    const engine::Vector2 first = cellAt("BagCell1"), last = cellAt("BagCell8");
    Drag("bag:1003", "Saucer", 2.0f);
    ASSERT_EQ(StateOf("Saucer"), "WithCup");
    EXPECT_EQ(Bag(), std::vector<int>{1006});
    EXPECT_NEAR(cellAt("BagCell1").y, first.y, 0.5f) << "the column does not move";
    EXPECT_NEAR(cellAt("BagCell8").y, last.y, 0.5f);

    // The banner ad across the bottom of a level (84 px) covers none of the column.
    engine::Vector3 corners[4];
    engine::GameObject& bar = Object("NBUICanvas/BagPanel/BagBar");
    bar.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    // The corner is in world space and the banner's height is in pixels, so the corner is
    // projected through the camera of the bar's own canvas before the two are compared.
    const engine::Vector2 bottom = engine::RectTransform::WorldToScreenPoint(engine::Canvas::FindFor(bar)->GetEventCamera(), corners[0]);
    EXPECT_GE(bottom.y, 84.0f) << "the bag's bottom cap stands above the banner";
}

TEST_F(DemoHallTest, TheHandleOpensOnlyTheUnlatchedDoorWhoseLabelLeadsToTheWorkshop) {
    Give(1006);

    // All three flags are raised although Put alone unlatches the door; without that, finding them
    // false after the opening would prove nothing.
    SetFlags(true, true, true);
    Put("Door", "Unlatched");
    // Built before the drag, since the label's event is posted as the door opens and has to be
    // recorded then.
    testing_support::EventRecorder events;
    Drag("bag:1006", "Door");
    EXPECT_EQ(StateOf("Door"), "Opened");
    EXPECT_TRUE(Bag().empty()) << "the handle is used up";
    EXPECT_FALSE(Flags().level0UseDao || Flags().level0UseChuiJian || Flags().level0UseChaBei) << "the pins' reset";
    EXPECT_EQ(UserData()["gameLevelData"]["level0UseDao"], false) << "and written";

    const auto* label = events.Last(Qiro::QConst::E_LoadSceneTip);
    ASSERT_NE(label, nullptr);
    // Arguments 1 to 4 carry the target scene, the object the label stands at, the level index and
    // the side. The 4 is the same number the save holds once the label's button has been tapped.
    EXPECT_EQ(label->args.TryGet<std::string>(1), "Workshop");
    EXPECT_EQ(label->args.TryGet<engine::GameObject*>(2), &Object("DoorLabel"));
    EXPECT_EQ(label->args.TryGet<int>(3), 4);
    EXPECT_EQ(label->args.TryGet<Qiro::SceneNameDir>(4), Qiro::SceneNameDir::Bottom);
    EXPECT_TRUE(Shows(kLabel));

    harness->TapObject("WindowRain");  // the wall: nothing there takes taps
    harness->StepSeconds(0.5f);
    EXPECT_FALSE(Shows(kLabel)) << "a tap elsewhere hides the label";
    Tap("Door");
    EXPECT_TRUE(Shows(kLabel)) << "the open door shows it again";
    Tap(kLabelButton, 2.0f);
    EXPECT_EQ(Scene(), "Workshop");
    EXPECT_EQ(UserData()["sceneLevelIndex"], 4);
}

// The open door's label is posted again as the Hall is entered, on its first frame.
TEST_F(DemoHallTest, TheExitLabelStandsOverItsAnchorFromTheScenesFirstFrame) {
    Give(1006);
    SetFlags(true, true, true);
    Put("Door", "Unlatched");
    Drag("bag:1006", "Door");
    ASSERT_EQ(StateOf("Door"), "Opened");
    harness->Backend().Pause(true);
    harness->Step();
    Start("Hall");
    // The anchor is an object in the room and the label belongs to a canvas, so each is projected
    // through its own camera. The result is their distance in screen pixels, which has to stay
    // under 1.
    const auto offAnchor = [this] {
        const engine::Vector3 anchor = engine::Camera::GetMain()->WorldToScreenPoint(Object("DoorLabel").GetTransform().GetPosition());
        engine::GameObject& tip = Object(kLabel);
        const engine::Vector2 at = engine::RectTransform::WorldToScreenPoint(engine::Canvas::FindFor(tip)->GetEventCamera(),
                                                                             tip.GetTransform().GetPosition());
        return std::hypot(at.x - anchor.x, at.y - anchor.y);
    };
    ASSERT_TRUE(Shows(kLabel));
    // Measured before any further step, so a label that reached its place a frame late would be
    // caught. The second measurement shows that it does not drift away afterwards.
    EXPECT_LT(offAnchor(), 1.0f) << "on the first frame";
    harness->StepSeconds(1);
    EXPECT_LT(offAnchor(), 1.0f) << "a second later";
}

TEST_F(DemoHallTest, TheOpenersCloseUpCoversTheEnvelopeSoTheRoomTakesTheOpenerByItsDrop) {
    Tap("CabinetLeft");
    Tap("LetterOpener", 0.5f);
    Tap("bag:1001");
    ASSERT_TRUE(Shows("ms_dj_feature_root/Features/LetterOpener"));
    // The drive's Tap looks at what lies over the target and declines with the name of the cover.
    // TapObject below sends the tap to the same spot regardless, which lets the mask receive it.
    const engine::drive::Outcome covered = harness->Drive().Tap("Envelope");
    EXPECT_NE(covered.Message().find("Envelope is covered by ms_dj_feature_root/Mask"), std::string::npos) << covered.Message();
    harness->TapObject("Envelope");
    harness->StepSeconds(0.5f);
    EXPECT_EQ(StateOf("Envelope"), "Sealed") << "the mask took the tap";
    EXPECT_FALSE(Shows("ms_dj_feature_root/Features/LetterOpener")) << "and closed the close-up";

    Drag("bag:1001", "Envelope");
    // The flag is set and the opener is gone while the envelope is still Reading; Open follows
    // once the dialog has been read.
    EXPECT_EQ(StateOf("Envelope"), "Reading");
    EXPECT_TRUE(Flags().level0UseDao);
    EXPECT_TRUE(Bag().empty());
    ReadDialog();
    EXPECT_EQ(StateOf("Envelope"), "Open");
    EXPECT_EQ(StateOf("CabinetRight"), "Opened") << "the envelope's spring";
}

struct CombineCase {
    const char* name;
    const char* first;
    const char* second;
    int firstItem;
};

class DemoHallCombineTest : public DemoHallTest, public ::testing::WithParamInterface<CombineCase> {};

TEST_P(DemoHallCombineTest, TheSecondOfSpindleAndKnobMakesTheHandleAndOnlyItReportsTheStep) {
    const CombineCase& c = GetParam();
    // The spindle lies under the tile, so the tile has to be cleared before it can be picked up in
    // either order.
    Put("CrackedTile", "Cleared");
    Tap(c.first, 0.5f);
    EXPECT_EQ(Bag(), std::vector<int>{c.firstItem});
    EXPECT_EQ(AnswerIndex(), 1) << "one ingredient is no step";
    Tap(c.second, 0.5f);
    EXPECT_EQ(Bag(), std::vector<int>{1006});
    // The stored index is one past the node that was reported: node 7 gives 8. It goes there
    // straight from 1, although the steps in between were never reported, so the index is set from
    // the node and not counted up.
    EXPECT_EQ(AnswerIndex(), 8) << "the handle formed: node 7";
}

INSTANTIATE_TEST_SUITE_P(Cases, DemoHallCombineTest,
                         ::testing::Values(CombineCase{"SpindleFirst", "Spindle", "BrassKnob", 1004},
                                           CombineCase{"KnobFirst", "BrassKnob", "Spindle", 1005}),
                         [](const ::testing::TestParamInfo<CombineCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(DemoHallTest, TheHammerIsShownByItsNameOnlyAndClearsTheTileWhileSelected) {
    // The hammer is in the right cabinet, which the envelope's spring opens in play; forcing the
    // state skips that part.
    Put("CabinetRight", "Opened");
    Tap("Hammer", 0.5f);
    Tap("bag:1002", 0.5f);
    EXPECT_TRUE(Shows("ms_dj_feature_root/NameCanvas"));
    EXPECT_FALSE(Shows("ms_dj_feature_root/Mask")) << "no close-up covers the room";
    harness->StepSeconds(2.0f);
    EXPECT_FALSE(Shows("ms_dj_feature_root/NameCanvas"));
    EXPECT_EQ(StateOf("Teacup"), "Waiting") << "hidden under the tile";
    // A plain tap is enough because the hammer is still selected, even though its name has gone
    // from the screen. The letter opener cannot be used this way: its close-up puts a mask over
    // the room.
    Tap("CrackedTile");
    EXPECT_EQ(StateOf("CrackedTile"), "Cleared");
    EXPECT_TRUE(Flags().level0UseChuiJian);
    EXPECT_TRUE(Bag().empty());
    EXPECT_FALSE(Shows("CrackedTile/Shards")) << "destroyed";
    EXPECT_TRUE(Shows("CrackedTile/Hollow"));
    // Clearing the tile frees two things at once, the cup for the saucer and the spindle for the
    // handle.
    EXPECT_EQ(StateOf("Teacup"), "Lying");
    EXPECT_EQ(StateOf("Spindle"), "Lying");
}

}  // namespace
