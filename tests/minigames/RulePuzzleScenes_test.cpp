// Rule puzzles in a room: controllers, cells and displays of the fixture's "Puzzles".
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneManager.h"
#include "minigames/CutObjAnimCom.h"
#include "minigames/GamePlayInput.h"
#include "minigames/QGamePlayCell.h"
#include "minigames/QGamePlayContext.h"
#include "minigames/MinigamesFixture.h"

namespace minigames_test {
namespace {

class RulePuzzleScenes : public MinigamesTest {
protected:
    void SetUp() override { Open("Puzzles"); }
    // The probe sits on the controller's own object. Its reports keep, for each outcome, the saved
    // state and the sound count at that moment, which shows the order of events within one input.
    PuzzleProbe& Probe(std::string_view controller) { return Get<PuzzleProbe>(controller); }
    // Loads the room again within the running harness, so a state put into SaveStore beforehand is
    // what the controllers restore. Objects must be looked up again afterwards.
    void Reload() {
        engine::SceneManager::LoadScene("Puzzles");
        harness->Step(2);
    }
};

TEST_F(RulePuzzleScenes, ADialStepsShowsItsValueStoresItAndPlaysTheSound) {
    // Sounds are counted as a difference from here, so whatever played while the room opened does
    // not matter.
    const std::size_t sounds = Mixer().GetStartedCount();
    Tap("Dial1");
    EXPECT_EQ(Saved(1), (std::vector<int>{1, 0}));
    EXPECT_EQ(Mixer().GetStartedCount(), sounds + 1);
    // Each of the four symbols is a quarter turn. One step up turns the needle by -90 degrees,
    // which reads back as 270.
    EXPECT_NEAR(Object("Dials/Dial1/Needle").GetTransform().GetEulerAngles().z, 270.0f, 1e-3) << "-90 degrees about z";
    Tap("Dial2");
    EXPECT_NEAR(Object("Dials/Dial2/Needle").GetTransform().GetLocalPosition().y, 0.3f, 1e-5) << "down from 0 wraps to 3";
    EXPECT_EQ(Saved(1), (std::vector<int>{1, 3}));
    EXPECT_EQ(StateOf("Dials"), "S_Win");
}

TEST_F(RulePuzzleScenes, TheLastDialInPlaceReportsTheWinBeforeTheStateIsStoredAndTheSoundPlays) {
    Tap("Dial1");
    // Taken after the first dial, so that only the sound of the winning tap is still to come.
    const std::size_t soundsBefore = Mixer().GetStartedCount();
    Tap("Dial2");
    const PuzzleProbe& probe = Probe("Dials");
    // This has to stop the test when no win was reported, because reports[0] is read next.
    ASSERT_EQ(probe.States(), "S_Win");
    // The winning input makes {1, 3}, but a listener that reads the store during the report still
    // finds {1, 0}. Anything run by the win must not rely on the stored state being up to date.
    EXPECT_EQ(probe.reports[0].saved, (std::vector<int>{1, 0})) << "the state of the winning input is stored after the report";
    EXPECT_EQ(probe.reports[0].soundsStarted, soundsBefore) << "its sound plays after the report";
    EXPECT_EQ(Mixer().GetStartedCount(), soundsBefore + 1);
}

// The knobs start at {1, 1}, which is already the answer. Four taps bring Knob2 back to 1, so the
// right combination is reached by play and still nothing is reported until JudgeFunc is called.
TEST_F(RulePuzzleScenes, DialsThatAreNotJudgedAtOnceReportOnlyWhenAskedToJudge) {
    engine::GameObject& lamp = Object("Manual/Knob2/Lamp");
    EXPECT_TRUE(lamp.IsActiveSelf()) << "the lamp shows the starting value 1";
    Tap("Knob2");
    EXPECT_FALSE(lamp.IsActiveSelf());
    for (int i = 0; i < 3; ++i) Tap("Knob2");
    EXPECT_TRUE(lamp.IsActiveSelf()) << "round the four symbols to 1 again";
    EXPECT_EQ(Saved(2), (std::vector<int>{1, 1}));
    EXPECT_EQ(Probe("Manual").States(), "") << "in place, but not judged";
    Object("Manual").SendMessage("JudgeFunc");
    EXPECT_EQ(Probe("Manual").States(), "S_Win");
    EXPECT_EQ(StateOf("Manual"), "S_Win");
}

TEST_F(RulePuzzleScenes, ASequenceCheckedAtOnceLosesAtTheFirstWrongValueAndIgnoresInputOnceSolved) {
    engine::GameObject& bell = Object("Bells/Bell1");
    // The message goes to the bell, a cell, which passes the value on to its controller. After 2
    // the answer wants 0, so the 1 loses at once.
    bell.SendMessage("UpdateItem", 2);
    bell.SendMessage("UpdateItem", 1);
    EXPECT_EQ(Probe("Bells").States(), "S_Lose");
    EXPECT_EQ(Saved(3), std::vector<int>{}) << "the failed attempt is emptied";
    for (const int value : {2, 0, 1}) bell.SendMessage("UpdateItem", value);
    EXPECT_EQ(Probe("Bells").States(), "S_Lose S_Win");
    EXPECT_EQ(StateOf("Bells"), "S_Win");
    const std::size_t sounds = Mixer().GetStartedCount();
    // Sent straight to the controller, to show that a solved puzzle ignores input at this level
    // too and not just in its cells.
    Get<Qiro::QGamePlayContext>("Bells").UpdateItemFunc(2);
    EXPECT_EQ(Probe("Bells").States(), "S_Lose S_Win") << "an input after the win reports nothing";
    EXPECT_EQ(Saved(3), (std::vector<int>{2, 0, 1})) << "and the solved sequence stays stored";
    EXPECT_EQ(Mixer().GetStartedCount(), sounds + 1) << "the input is still answered by the sound";
}

TEST_F(RulePuzzleScenes, ClicksOnASequencesCellsAreIgnoredOrFeedMinusOne) {
    const std::size_t sounds = Mixer().GetStartedCount();
    Tap("Bell1");
    // No entry at all differs from the empty list that a failed attempt stores: here no input has
    // reached the controller.
    EXPECT_FALSE(Saved(3)) << "a cell that does not respond to clicks sends nothing";
    EXPECT_EQ(Mixer().GetStartedCount(), sounds);
    Tap("Bell2");
    EXPECT_EQ(Probe("Bells").States(), "S_Lose") << "a click sends -1, which is no bell of the answer";
}

TEST_F(RulePuzzleScenes, ASequenceJudgedWhenCompleteSaysNothingUntilThen) {
    engine::GameObject& bells = Object("SlowBells");
    bells.SendMessage("UpdateItemFunc", 2);
    // The second value is already wrong, since the answer wants 0 there. The list is still kept
    // and stored, and the loss comes only with the third value.
    bells.SendMessage("UpdateItemFunc", 1);
    EXPECT_EQ(Probe("SlowBells").States(), "");
    EXPECT_EQ(Saved(4), (std::vector<int>{2, 1}));
    bells.SendMessage("UpdateItemFunc", 0);
    EXPECT_EQ(Probe("SlowBells").States(), "S_Lose");
    EXPECT_EQ(Saved(4), std::vector<int>{});
}

TEST_F(RulePuzzleScenes, AControllerWithoutARowOrWithoutRulesIgnoresInputs) {
    const std::size_t sounds = Mixer().GetStartedCount();
    Tap("LostCell");
    Tap("EmptyCell");
    Object("Lost").SendMessage("JudgeFunc");
    Object("Empty").SendMessage("UpdateItemFunc", 1);
    EXPECT_FALSE(Saved(99));
    // Row 1 belongs to the dials. If this controller stored its inputs, it would overwrite their
    // saved positions.
    EXPECT_EQ(Saved(1), std::nullopt) << "GameMms on row 1 stores nothing under it";
    EXPECT_EQ(Mixer().GetStartedCount(), sounds);
    EXPECT_EQ(Probe("Lost").States() + Probe("Empty").States(), "");
    EXPECT_EQ(Get<Qiro::QGamePlayContext>("Lost").GetValueByIndex(0), -1);
}

TEST_F(RulePuzzleScenes, SwapsReportedToAPiecesControllerAreStoredAndTheLastOneWins) {
    Qiro::QGamePlayContext& pieces = Get<Qiro::QGamePlayContext>("Pieces");
    const std::size_t sounds = Mixer().GetStartedCount();
    // A rule object may refuse an input, but the controller does not look at whether anything
    // changed: it stores the state and plays the sound all the same. That is why three sounds are
    // counted at the end for two swaps.
    pieces.UpdateItem(Qiro::CellInput{0, true, 1}.ToArgs());
    EXPECT_EQ(Saved(7), (std::vector<int>{2, 0, 1})) << "a cell input changes no piece, but is stored and answered";
    pieces.UpdateItem(Qiro::SwapInput{0, 1}.ToArgs());
    EXPECT_EQ(Saved(7), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(Probe("Pieces").States(), "");
    pieces.UpdateItem(Qiro::SwapInput{1, 2}.ToArgs());
    EXPECT_EQ(Probe("Pieces").States(), "S_Win");
    EXPECT_EQ(Saved(7), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Mixer().GetStartedCount(), sounds + 3);
}

// Where the face of `value` sits on the reel: its local y (0 is the centre).
float FaceY(engine::GameObject& reel, int value) {
    // The child index is taken as the value, so the ten faces must come first among the children
    // and in order of value; the frame follows them.
    return reel.GetChildren()[static_cast<std::size_t>(value)]->GetTransform().GetLocalPosition().y;
}
float FaceScale(engine::GameObject& reel, int value) {
    return reel.GetChildren()[static_cast<std::size_t>(value)]->GetTransform().GetLocalScale().x;
}

TEST_F(RulePuzzleScenes, AReelShowsItsValueWithItsNeighboursAndHidesTheOtherFaces) {
    engine::GameObject& reel = Object("Drawer/Reel1");
    // Faces lie half a unit apart and the ring closes, so value 9 sits directly above value 0. The
    // hidden faces are scaled to 0.
    EXPECT_NEAR(FaceY(reel, 0), 0, 1e-5) << "value 0 in the centre";
    EXPECT_NEAR(FaceY(reel, 1), -0.5f, 1e-5) << "the next value below";
    EXPECT_NEAR(FaceY(reel, 9), 0.5f, 1e-5) << "the previous value above";
    for (int face = 0; face < 10; ++face) {
        EXPECT_FLOAT_EQ(FaceScale(reel, face), face == 0 || face == 1 || face == 9 ? 1.0f : 0.0f) << "face " << face;
    }
    EXPECT_EQ(reel.GetChildren().back()->GetTransform().GetLocalPosition().y, 0) << "the last child is the frame, never moved";
}

TEST_F(RulePuzzleScenes, AReelAtRestShowsThreeFacesWhereverItStops) {
    engine::GameObject& reel = Object("Drawer/Reel1");
    auto& display = Get<Qiro::CutObjAnimCom>("Drawer/Reel1");
    for (int step = 1; step <= 25; ++step) {
        // Every seventh step goes the other way, which makes 22 steps one way and 3 back. The net
        // 19 carry the reel past the point where its ten faces start over.
        display.ChangeFunc(step % 7 != 0);
        // Ends the running movement at once. No frame passes in this loop, so without it the faces
        // would be counted in mid-step.
        display.EndRunFunc();
        int shown = 0;
        for (int face = 0; face < 10; ++face) shown += FaceScale(reel, face) > 0.5f ? 1 : 0;
        EXPECT_EQ(shown, 3) << "after step " << step;
    }
}

TEST_F(RulePuzzleScenes, QuickStepsOfAReelAreAllTakenAndPassThroughTheFacesBetween) {
    engine::GameObject& reel = Object("Drawer/Reel1");
    const float start = FaceY(reel, 7);
    // Going up from 0 the reel shows 9, 8 and 7, three faces at 0.5 each, hence 1.5. Three quick
    // steps down must bring this face to the centre.
    EXPECT_NEAR(start, 1.5f, 1e-5) << "value 7 waits three faces up, hidden";
    std::vector<float> path;
    for (int i = 0; i < 3; ++i) {
        // A tap: press, a frame, release (the click), a frame.
        harness->TouchDown(harness->ScreenPointOf("Drawer/Reel1"));
        harness->Step();
        harness->TouchUp(harness->ScreenPointOf("Drawer/Reel1"));
        harness->Step();
        path.push_back(FaceY(reel, 7));
    }
    // Checked before the remaining frames run: the stored state takes each click at once and does
    // not wait for the reel to finish turning.
    EXPECT_EQ(Saved(5), (std::vector<int>{7})) << "three steps down from 0 on ten symbols";
    for (int frame = 0; frame < 9; ++frame) {  // 0.15 s
        harness->Step();
        path.push_back(FaceY(reel, 7));
    }
    EXPECT_NEAR(path.back(), 0.0f, 1e-4) << "value 7 centred at most 0.15 s after the last click";
    EXPECT_FLOAT_EQ(FaceScale(reel, 7), 1.0f);
    EXPECT_FLOAT_EQ(FaceScale(reel, 3), 0.0f);
    float previous = start;
    bool between = false;
    for (const float y : path) {
        EXPECT_LE(y, previous + 1e-5) << "the face only moves towards the centre";
        // At rest the face lies at 1.5, 1.0, 0.5 or 0. The margins keep those stops out, so a reel
        // that jumped from face to face would never set this flag.
        between |= y < 1.0f - 1e-3 && y > 0.5f + 1e-3;
        previous = y;
    }
    EXPECT_TRUE(between) << "it passes between the positions of the steps";
}

TEST_F(RulePuzzleScenes, AReelDisabledAndEnabledAgainShowsItsStartingValue) {
    // Two steps down from 0 lead through 9 to 8.
    for (int i = 0; i < 2; ++i) Tap("Drawer/Reel1");
    harness->StepSeconds(0.3f);
    engine::GameObject& reel = Object("Drawer/Reel1");
    EXPECT_NEAR(FaceY(reel, 8), 0.0f, 1e-4);
    engine::GameObject& drawer = Object("Drawer");
    // Both calls come within one frame, and the starting value must show straight after them,
    // without waiting for an update.
    drawer.SetActive(false);
    drawer.SetActive(true);
    EXPECT_NEAR(FaceY(reel, 0), 0, 1e-5) << "back to initIndex 0";
    EXPECT_EQ(Saved(5), (std::vector<int>{8})) << "the puzzle's state is not the reel's";
}

TEST_F(RulePuzzleScenes, SavedStatesOfAnotherLengthRestoreTheCellsTheyCover) {
    struct Case {
        std::vector<int> saved;
        std::vector<float> bars;        // the gauges' displays after the restore
        std::vector<int> afterOneStep;  // the state stored after Gauge1 steps up once
    };
    // The gauges start at {1, 2, 3} on four symbols and each bar's height is its value. The saved
    // {3} covers only the first gauge and gives {3, 2, 3}; a step up then wraps 3 to 0. Of five
    // saved values the first three count, and the next store writes just three.
    const std::vector<Case> cases = {
        {{3}, {3, 2, 3}, {0, 2, 3}},
        {{0, 1, 2, 3, 3}, {0, 1, 2}, {1, 1, 2}},
        {{}, {1, 2, 3}, {2, 2, 3}},
    };
    for (const Case& c : cases) {
        SaveStore().SetPuzzleData(6, c.saved);
        Reload();
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string bar = "Gauges/Gauge" + std::to_string(i + 1) + "/Bar";
            EXPECT_FLOAT_EQ(Object(bar).GetTransform().GetLocalPosition().y, c.bars[i]) << bar;
        }
        Tap("Gauge1");
        EXPECT_EQ(Saved(6), c.afterOneStep);
    }
}

TEST_F(RulePuzzleScenes, PuzzlePositionsSurviveARestartOnceTheProgressIsWritten) {
    Tap("Dial1");
    Tap("Dial1");
    // The taps alone change the state in memory; this event writes it to the user data, where each
    // puzzle is listed under its row number as text.
    Nimbo::NBEventManager::SP().ExecuteEvent(Qiro::QConst::E_SaveData);
    ASSERT_TRUE(UserData());
    EXPECT_EQ((*UserData())["puzzleDic"]["1"], engine::Json::parse("[2, 0]"));
    Open("Puzzles");
    // Two steps of -90 degrees read as 180, so the needle shows the restored value 2, and the next
    // tap goes on to 3.
    EXPECT_NEAR(Object("Dials/Dial1/Needle").GetTransform().GetEulerAngles().z, 180.0f, 1e-3);
    Tap("Dial1");
    EXPECT_EQ(Saved(1), (std::vector<int>{3, 0})) << "the dial goes on from where it was";
}

}  // namespace
}  // namespace minigames_test
