#include <gtest/gtest.h>

#include <cmath>

#include "DemoGameFixture.h"
#include "audio/NBAudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "framework/LMEvent.h"
#include "framework/NBDirector.h"
#include "framework/NBEventManager.h"
#include "game/GameLevelAttrData.h"
#include "game/LiveBag.h"
#include "minigames/LockDescription.h"
#include "minigames/PasswordCtrl.h"
#include "minigames/PasswordLockSolver.h"
#include "minigames/QGamePlayContext.h"
#include "minigames/RulePuzzleSolver.h"

namespace {

std::string Steps(const Qiro::PuzzleVerdict& verdict) {
    if (!verdict.solvable) return "unsolvable: " + verdict.reason;
    std::string steps;
    for (const std::string& step : verdict.steps) steps += (steps.empty() ? "" : "; ") + step;
    return steps;
}

// What the walkthrough scripts cannot see of the Workshop: the wipe between its stages, the
// oil can's picture while it is dragged, the touch ban while the clock opens. Entered directly with Pip's first words read.
class DemoWorkshopTest : public demo_test::DemoGameTest {
protected:
    DemoWorkshopTest() {
        Start("Workshop");
        ReadDialog();
    }
    static void Post(std::string_view tag, const Nimbo::NBEventArgs& args) { Nimbo::NBEventManager::SP().ExecuteEvent(tag, args); }
    static float CameraX() { return Nimbo::NBDirector::SP()->MainCamera()->GetTransform().GetPosition().x; }
    std::string DragPictureState() const {
        const auto* animator = Object("OilCanDrag").GetComponent<engine::Animator>();
        return animator ? std::string(animator->GetCurrentAnimatorStateInfo(0).name) : std::string("no animator");
    }
    // Moves the finger in short steps, as a drag does, letting a frame pass after each.
    void MoveFinger(engine::Vector2 from, engine::Vector2 to, int steps = 8) {
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            harness->TouchMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            harness->Step();
        }
    }
};

TEST_F(DemoWorkshopTest, TheCameraMovesToTheNextStageBehindTheSteamAtItsMiddle) {
    EXPECT_FLOAT_EQ(CameraX(), 0);
    EXPECT_FALSE(Shows("SteamPuff"));
    Post(Lumo::LMEvent::ChangeStage, {1});
    harness->Step();
    EXPECT_EQ(StateOf("Level"), "StartStageTransform");
    EXPECT_TRUE(Shows("SteamPuff")) << "the puff covers the screen first";
    EXPECT_FLOAT_EQ(CameraX(), 0) << "the camera waits behind it";
    harness->StepSeconds(0.45f);
    EXPECT_NEAR(CameraX(), 8.55f, 1e-4f) << "and jumps at its middle";
    EXPECT_TRUE(Shows("SteamPuff"));
    harness->StepSeconds(0.5f);
    EXPECT_FALSE(Shows("SteamPuff")) << "then the puff thins away";
    EXPECT_EQ(StateOf("Level"), "Idle");
}

TEST_F(DemoWorkshopTest, TheOilCanTiltsOverAHingeLevelsAwayFromItAndStaysInTheBagWhenOneIsOiled) {
    Post(Lumo::LMEvent::ChangeStage, {0, 3});
    harness->StepSeconds(1);
    Post(Lumo::LMEvent::BagAddItem, {4003});
    harness->Step(2);
    const engine::Vector2 cell = harness->ScreenPointOf("bag:4003");
    const engine::Vector2 hinge1 = harness->ScreenPointOf("Hinge1");
    const engine::Vector2 hinge2 = harness->ScreenPointOf("Hinge2");
    const engine::Vector2 wall{300, 250};

    harness->TouchDown(cell);
    harness->Step();
    MoveFinger(cell, {cell.x - 120, cell.y});
    ASSERT_TRUE(Shows("OilCanDrag")) << "the can's own drag picture, not the plain icon";
    EXPECT_EQ(DragPictureState(), "Level");
    MoveFinger({cell.x - 120, cell.y}, hinge1, 16);
    EXPECT_EQ(DragPictureState(), "Pour") << "over a hinge it tilts and drips";
    MoveFinger(hinge1, wall, 16);
    EXPECT_EQ(DragPictureState(), "Level") << "away from the hinges it is held level again";
    MoveFinger(wall, hinge2, 16);
    EXPECT_EQ(DragPictureState(), "Pour");
    harness->TouchUp(hinge2);
    harness->StepSeconds(0.5f);

    EXPECT_EQ(StateOf("Hinge2"), "Oiled");
    EXPECT_EQ(StateOf("Hinge1"), "Rusty") << "passing over a hinge oils nothing";
    EXPECT_TRUE(Qiro::QCatPuzzleGame::Instance()->GetPropVoDic().Contains(4003)) << "the can is not used up";
    EXPECT_EQ(Qiro::QCatPuzzleGame::Instance()->GetGameLevelData().nwdjCount4, 1);
    EXPECT_EQ(StateOf("HingeWatch"), "Watching1") << "the door waits for all three";
}

TEST_F(DemoWorkshopTest, TheClockOpensWithEveryTouchBannedAndTheHudAwayUntilItIsOpen) {
    ASSERT_TRUE(Machine("BigKey").SetState("Wound"));
    Post(Lumo::LMEvent::ChangeStage, {0, 2});
    harness->StepSeconds(1);
    ASSERT_TRUE(Machine("ClockCase").SetState("Opening"));
    harness->Step(2);
    EXPECT_FALSE(Shows("NBUICanvas/GameUI"));
    EXPECT_FALSE(Shows("NBUICanvas/BagPanel"));
    harness->TapObject("Bell1");
    harness->Step(2);
    EXPECT_EQ(StateOf("Bell1"), "Still") << "a bell does not ring while the clock opens";
    harness->StepSeconds(1.5f);
    EXPECT_EQ(StateOf("ClockCase"), "Open");
    EXPECT_TRUE(Shows("NBUICanvas/GameUI"));
    EXPECT_TRUE(Shows("NBUICanvas/BagPanel"));
    harness->TapObject("Bell1");
    harness->Step(2);
    EXPECT_EQ(StateOf("Bell1"), "Striking") << "and rings once it is open";
}

// The solvers the content checker runs over every puzzle, over the Workshop's: each is
// solvable, in the fewest steps a player needs, with the inputs the room can give (the
// chime's from its bells' machines, the lock's from its wheels and switches), and its steps
// are the walkthrough's.
TEST_F(DemoWorkshopTest, TheSolversFindTheWorkshopsPuzzlesSolvableInAsFewStepsAsAPlayerTakes) {
    struct Case {
        const char* controller;
        const char* steps;
    };
    for (const Case& c : {Case{"Drawer", "tap Reel1 x1; tap Reel2 x3; tap Reel3 x2"}, Case{"Chime", "input 3; input 1; input 4; input 2"}}) {
        SCOPED_TRACE(c.controller);
        const auto* puzzle = Object(c.controller).GetComponent<Qiro::QGamePlayContext>();
        ASSERT_NE(puzzle, nullptr);
        EXPECT_EQ(Steps(Qiro::RulePuzzleSolver::Solve(*puzzle)), c.steps);
    }
    const auto* lock = Object("ToolCabinet/Lock").GetComponent<Qiro::PasswordCtrl>();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(Steps(Qiro::PasswordLockSolver::Solve(Qiro::LockDescription::Describe(*lock))),
              "step up SymbolWheel; step up SymbolWheel; step up SymbolWheel; step up ToolWheel; step up ToolWheel; "
              "tap Toggle1; tap Toggle3; tap Toggle4")
        << "IV, the screwdriver, the switches on, off, on, on";

    // The clock's hands are dials that only keep time: nothing judges them.
    const Qiro::PuzzleVerdict hands = Qiro::RulePuzzleSolver::Solve(*Object("Hands").GetComponent<Qiro::QGamePlayContext>());
    EXPECT_NE(Steps(hands).find("JudgeFunc"), std::string::npos) << Steps(hands);
}

TEST_F(DemoWorkshopTest, TheMantelClockTicksButWhileACloseUpIsOpenAndNotOnceTheWorkshopIsLeft) {
    auto ticking = [] { return Nimbo::NBAudioManager::SP()->FindLoopingSound("Tick") != nullptr; };
    EXPECT_TRUE(ticking());
    Tap("Note", 0.5f);
    Tap("bag:4002", 1.0f);
    ASSERT_TRUE(Shows("ms_dj_feature_root/Features/Note"));
    EXPECT_FALSE(ticking()) << "silent behind the note's close-up";
    Tap("bag:4002", 0.6f);
    ASSERT_FALSE(Shows("ms_dj_feature_root/Features/Note"));
    EXPECT_TRUE(ticking()) << "and ticking again once it is closed";
    ASSERT_TRUE(Nimbo::NBDirector::SP()->LoadScene("Landing"));
    harness->StepSeconds(0.5f);
    ASSERT_EQ(Scene(), "Landing");
    EXPECT_FALSE(ticking()) << "the clock stays in the Workshop";
}

TEST_F(DemoWorkshopTest, BeforeTheKeyIsWoundABellOnlyThudsAndPipSaysWhyAsHeDoesForTheWeightTapped) {
    Post(Lumo::LMEvent::ChangeStage, {0, 2});
    harness->StepSeconds(1);
    Tap("Bell3", 0.5f);
    EXPECT_EQ(StateOf("Bell3"), "Unwound");
    EXPECT_TRUE(Shows(kDialog)) << "Pip: the clock has to be wound first";
    ReadDialog();
    EXPECT_EQ(UserData()["puzzleDic"].count("402"), 0u) << "the chime heard nothing";

    Tap("PendulumWeight", 0.5f);
    EXPECT_TRUE(Shows(kDialog)) << "Pip: drag it";
    ReadDialog();
    EXPECT_EQ(StateOf("PendulumWeight"), "Lying");
    EXPECT_TRUE(Shows("PendulumWeight"));

    ASSERT_TRUE(Machine("BigKey").SetState("Wound"));
    harness->Step(2);
    Tap("Bell3", 0.02f);
    EXPECT_EQ(StateOf("Bell3"), "Striking") << "wound, it rings";
    EXPECT_FALSE(Shows(kDialog));
}

TEST_F(DemoWorkshopTest, TheReelsComeBackShowingTheFacesLastWrittenWhenTheRoomStartsAgain) {
    Tap("Drawer/Shut/Reel1", 0.3f);
    Tap("Drawer/Shut/Reel2", 0.3f);
    Tap("Drawer/Shut/Reel2", 0.3f);
    Post(Qiro::QConst::E_SaveData, {});
    Tap("Drawer/Shut/Reel3", 0.3f);
    Start("Workshop");
    ReadDialog();
    // The face of the value a reel shows sits in the middle of its window at full size.
    auto centred = [this](std::string_view face) {
        const engine::Transform& t = Object(face).GetTransform();
        return std::abs(t.GetLocalPosition().y) < 1e-3f && std::abs(t.GetLocalScale().x - 1) < 1e-3f;
    };
    EXPECT_TRUE(centred("Drawer/Shut/Reel1/Face1")) << "moon";
    EXPECT_TRUE(centred("Drawer/Shut/Reel2/Face2")) << "star";
    EXPECT_TRUE(centred("Drawer/Shut/Reel3/Face0")) << "sun: its step was not written";
    EXPECT_FALSE(centred("Drawer/Shut/Reel3/Face1"));
    EXPECT_EQ(StateOf("Drawer"), "Locked");
}

// The chime's answer is written with the progress record at the next write of it; a solved
// chime takes no more bells, so the open clock must be on disk by then too, or a kill
// would leave the clock shut for good.
TEST_F(DemoWorkshopTest, AClockOpenedByTheChimeIsStillOpenAfterAKill) {
    ASSERT_TRUE(Machine("BigKey").SetState("Wound"));
    Post(Lumo::LMEvent::ChangeStage, {0, 2});
    harness->StepSeconds(1);
    for (const char* bell : {"Bell3", "Bell1", "Bell4", "Bell2"}) Tap(bell, 0.8f);
    harness->StepSeconds(2.5f);
    ASSERT_EQ(StateOf("ClockCase"), "Open");
    // The next write of the record (a level's counter, here) puts the answer on disk.
    Post(Qiro::QConst::E_SaveData, {});
    ASSERT_EQ(UserData()["puzzleDic"]["402"], engine::Json::parse("[3, 1, 4, 2]"));
    Start("Workshop");
    ReadDialog();
    EXPECT_EQ(StateOf("ClockCase"), "Open");
}

}  // namespace
