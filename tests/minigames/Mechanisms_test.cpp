// The moving mechanisms and effects in the fixture's room of machines: the crank and its
// hatch, the telescope and its lens, the brake, the ring, and the shaking, floating,
// zooming, clocked, hidden and switched objects; and their solver.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/Camera_Move_Size.h"
#include "minigames/Level7_MoveByAngle.h"
#include "minigames/Level7_MoveByMouse.h"
#include "minigames/MechanismSolver.h"
#include "minigames/MovingFixture.h"
#include "minigames/ObjectFloat.h"
#include "minigames/QLerpMove.h"
#include "minigames/QLoopColliderValid.h"
#include "minigames/QSlideRotateAngle.h"
#include "minigames/ShakeCom.h"
#include "minigames/SetShaderTime.h"

namespace minigames_test {
namespace {

// Moves the room's mechanisms by touches, messages and counted frames, then checks where they
// stand, which states a PuzzleProbe noted and what MechanismSolver says of them. Each test opens
// the room itself, because the frame time belongs to the case: speeds, delays and durations are
// checked as numbers of frames. Input takes effect in a Step, so a touch is followed by one before
// anything is read. The last test moves nothing by touch: it edits the components and asks the
// solver again after each change.
class MechanismsTest : public MovingTest {
protected:
    void OpenRoom(float frameTime = 1.0f / 60.0f) { Open("Mechanisms", {}, frameTime); }
    engine::Vector3 At(std::string_view path) const { return Object(path).GetTransform().GetLocalPosition(); }
    // The noted states in order, joined by spaces; an empty string means that none has arrived.
    std::string States(std::string_view path) const { return Get<PuzzleProbe>(path).States(); }
    // A finger round the crank's centre from one angle to another (degrees, anticlockwise
    // from the right, as the camera sees it), in steps of at most 5 degrees.
    void TurnCrank(float from, float to) {
        // The crank's centre in world units. The finger keeps 0.6 from it, and ScreenOf turns each
        // world point into the screen point a touch needs.
        const engine::Vector2 centre{-1.5f, 3.5f};
        const auto point = [&centre](float degrees) {
            const float radians = degrees * std::numbers::pi_v<float> / 180;
            return ScreenOf({centre.x + 0.6f * std::cos(radians), centre.y + 0.6f * std::sin(radians)});
        };
        // Rounded up so that no step exceeds 5 degrees: 90 to 45 takes 9 moves, -90 to 180 takes
        // 54. Such short steps leave no doubt which way round the finger went. With equal angles
        // there are no moves, and the division in the loop is never reached.
        const int steps = static_cast<int>(std::ceil(std::abs(to - from) / 5));
        harness->TouchDown(point(from));
        harness->Step();
        for (int i = 1; i <= steps; ++i) {
            // Each point is worked out from the two ends rather than added to the one before, so
            // rounding does not pile up and the last move lands on the end angle.
            harness->TouchMove(point(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)));
            harness->Step();
        }
        harness->TouchUp(point(to));
        harness->Step();
    }
    // The crank's turn about z, in degrees, -180 to 180: negative is clockwise.
    float CrankAngle() const {
        const float z = Object("Crank").GetTransform().GetEulerAngles().z;
        // Brings the angle into the signed range: 315 becomes -45, a clockwise turn of 45 degrees.
        return std::remainder(z, 360.0f);
    }
};

TEST_F(MechanismsTest, TheCrankTurnsWithTheFingerAndTheHatchRisesAndStopsWithinItsClamps) {
    OpenRoom();
    TurnCrank(90, 45);  // clockwise: positive steps
    const float rose = At("Hatch").y - 2;
    // The hatch starts at y 2 and rises 0.01 for each degree clockwise, so its height tells how
    // many degrees the crank passed on: a rise of 0.45 is 45 degrees.
    const float turned = rose / 0.01f;
    EXPECT_GT(turned, 35) << "the first steps of a drag go to its start";
    EXPECT_LE(turned, 45.01f);
    EXPECT_NEAR(CrankAngle(), -turned, 0.05f) << "the crank turned clockwise as much as the steps said";

    // Another 135 degrees would lift the hatch by 1.35, far above its limit of 2.6. Being stopped
    // there reports nothing, unlike the lower limit.
    TurnCrank(45, -90);  // far past the top
    EXPECT_FLOAT_EQ(At("Hatch").y, 2.6f) << "stopped at maxY";
    EXPECT_EQ(States("Hatch"), "");

    // From 2.6 the bottom is 60 degrees away, so most of these 270 degrees are turned with the
    // hatch already at minY.
    TurnCrank(-90, 180);  // anticlockwise, far past the bottom
    EXPECT_FLOAT_EQ(At("Hatch").y, 2.0f) << "stopped at minY";
    const std::string judged = States("Hatch");
    // S_Judge has a single capital J, so counting that letter counts the reports.
    EXPECT_GT(std::count(judged.begin(), judged.end(), 'J'), 5) << "S_Judge on every step at minY: " << judged;
    EXPECT_EQ(judged.find_first_not_of("S_Judge "), std::string::npos) << judged;
}

TEST_F(MechanismsTest, ADragThatCrossesTheCranksCentreAndLeavesItKeepsTurningItWithoutAJump) {
    OpenRoom();
    const engine::Vector2 centre{-1.5f, 3.5f};
    // In from the right, straight through the centre, out past the left edge of its
    // collider, then up and round: the centre itself gives no angle.
    const std::vector<engine::Vector2> path = {{0.6f, 0}, {0.3f, 0}, {0, 0}, {-0.6f, 0}, {-1.2f, 0}, {-1.2f, 0.6f}, {-1.2f, 1.2f}};
    harness->TouchDown(ScreenOf(centre + path[0]));
    harness->Step();
    for (std::size_t i = 1; i < path.size(); ++i) {
        harness->TouchMove(ScreenOf(centre + path[i]));
        harness->Step();
        // Checked after each move, since a direction of length zero can turn into NaN, and a NaN
        // added to an angle or a height stays there for good.
        EXPECT_TRUE(std::isfinite(CrankAngle())) << i;
        EXPECT_TRUE(std::isfinite(At("Hatch").y)) << i;
    }
    harness->TouchUp(ScreenOf(centre + path.back()));
    harness->Step();
    // The last two moves, outside the collider, turned it clockwise by atan(0.5) + (45 - atan(0.5)) = 45 degrees.
    EXPECT_NEAR(CrankAngle(), -45, 0.5f);
    // 45 degrees at 0.01 each above the start of 2: the straight part of the path, centre
    // included, added no height.
    EXPECT_NEAR(At("Hatch").y, 2.45f, 0.01f);
}

TEST_F(MechanismsTest, AnEmptyRailHoldsTheSliderAtItsMaxX) {
    OpenRoom();
    auto& telescope = Get<Qiro::Level7_MoveByMouse>("Telescope");
    // With minX above maxX no x satisfies both limits, and the order of the two steps decides. The
    // drag asks for -1, which minX raises to 1 and maxX lowers to 0.5; the other way round it
    // would end at 1. std::clamp is undefined for such limits.
    telescope.minX = 1;
    telescope.maxX = 0.5f;
    harness->Drag(ScreenOf({0, -2}), ScreenOf({-1, -2}));
    EXPECT_FLOAT_EQ(At("Telescope").x, 0.5f) << "raised to minX, then lowered to maxX";
    EXPECT_FALSE(Qiro::MechanismSolver::Slider(telescope).solvable);
}

TEST_F(MechanismsTest, TheTelescopeStopsAtItsClampAndItsLensFollowsSmoothlyToItsMark) {
    OpenRoom();
    harness->Drag(ScreenOf({0, -2}), ScreenOf({2.6f, -2}));
    EXPECT_FLOAT_EQ(At("Telescope").x, 2) << "kept at maxX";
    EXPECT_FLOAT_EQ(At("Telescope").y, -2);
    EXPECT_FLOAT_EQ(Get<Qiro::QLerpMove>("Lens").mTargetPos.x, 2);

    harness->Drag(ScreenOf({2, -2}), ScreenOf({1.5f, -2}));
    // Measured as the distance still to go, because the lens covers a fixed share of it in each
    // frame and not a fixed length.
    const float before = 1.5f - At("Lens").x;
    harness->Step();
    const float after = 1.5f - At("Lens").x;
    EXPECT_NEAR(after / before, 59.0f / 60.0f, 1e-3) << "a 60th of what is left, each frame at speed 1";
    EXPECT_FLOAT_EQ(At("Lens").y, -3.3f) << "the axis it does not follow stays as placed";
    // Steps of a 60th of the rest never quite arrive, so the lens counts as there once it is close
    // enough: a distance of 1.5 needs about 203 frames to fall below 0.05. The limit of 600 frames
    // ends the wait if it never reports.
    int frames = 0;
    while (States("Lens").empty() && frames++ < 600) harness->Step();
    EXPECT_EQ(States("Lens"), "S_Enter");
    EXPECT_LT(std::abs(At("Lens").x - 1.5f), 0.05f);
    const float rest = At("Lens").x;
    harness->Step(10);
    EXPECT_EQ(States("Lens"), "S_Enter") << "once";
    EXPECT_FLOAT_EQ(At("Lens").x, rest) << "following stopped";
}

TEST_F(MechanismsTest, TheBrakeReportsTheWholeSecondsHeldToItsSequence) {
    struct Case {
        float seconds;
        std::string result;
    };
    // The case of 2.7 tells cutting off from rounding: rounded, 2.7 and 3.2 would both be 3 and
    // share one result. The room is opened anew for each case, so the probe starts empty.
    for (const Case& c : std::vector<Case>{{0.5f, "S_Lose"}, {2.7f, "S_Lose"}, {3.2f, "S_Win"}}) {
        OpenRoom();
        harness->TouchDown(ScreenOf({1.5f, 3.5f}));
        harness->Step();
        EXPECT_EQ(States("Brake"), "S_PlayAnim") << c.seconds;
        // One frame of the hold has already passed in the Step above, so it is taken off here to
        // make the whole hold c.seconds long.
        harness->StepSeconds(c.seconds - 1.0f / 60.0f);
        EXPECT_EQ(States("Brake"), "S_PlayAnim") << "once, at the start of the hold";
        harness->TouchUp(ScreenOf({1.5f, 3.5f}));
        harness->Step();
        // The release reports the result first and the end of the animation after it.
        EXPECT_EQ(States("Brake"), "S_PlayAnim " + c.result + " S_StopAnim") << c.seconds;
        harness->Step(5);
        EXPECT_EQ(States("Brake"), "S_PlayAnim " + c.result + " S_StopAnim") << "nothing more";
    }
}

TEST_F(MechanismsTest, TheRingsHoleLetsTapsThroughToWhatLiesBehind) {
    OpenRoom();
    struct Case {
        float fromCentre;
        int ring;
        int plate;
    };
    // The counts run on from case to case, as the room stays open: each tap raises exactly one of
    // the two. The ring's centre is at (0, 0.5); 0.5 and 0 fall into its hole, 1.5 and -1.2 on the
    // ring.
    for (const Case& c : std::vector<Case>{{0.5f, 0, 1}, {1.5f, 1, 1}, {0.0f, 1, 2}, {-1.2f, 2, 2}}) {
        harness->Tap(ScreenOf({c.fromCentre, 0.5f}));
        EXPECT_EQ(Get<ClickProbe>("Ring").clicks, c.ring) << c.fromCentre;
        EXPECT_EQ(Get<ClickProbe>("Plate").clicks, c.plate) << c.fromCentre;
    }
    const auto& ring = Get<Qiro::QLoopColliderValid>("Ring");
    // The inner radius is 1, and the edge itself belongs to the ring.
    EXPECT_FALSE(ring.IsOnRing({0.99f, 0.5f}));
    EXPECT_TRUE(ring.IsOnRing({1.0f, 0.5f}));
}

TEST_F(MechanismsTest, AShakeStaysWithinItsAmountForItsTimeAndEndsWhereItStarted) {
    OpenRoom();
    Object("Chest").SendMessage("ReRunFunc");
    float largest = 0;
    int frames = 0;
    while (Get<Qiro::ShakeCom>("Chest").mIsRun) {
        harness->Step();
        ++frames;
        largest = std::max(largest, glm::distance(At("Chest"), engine::Vector3(2, -1, 0)));
        // The shake moves the chest in the plane only, so its depth must not change.
        EXPECT_FLOAT_EQ(At("Chest").z, 0);
    }
    EXPECT_EQ(frames, 18) << "0.3 s at 60 frames a second";
    EXPECT_LE(largest, 0.7f);
    EXPECT_GT(largest, 0.0f);
    // Compared exactly: the chest gets its starting position back, not one near it.
    EXPECT_EQ(At("Chest"), engine::Vector3(2, -1, 0));
}

TEST_F(MechanismsTest, AFadingShakeDiesAwayOverItsTimeAtFiftyFramesASecond) {
    OpenRoom(1.0f / 50.0f);
    Object("FadingChest").SendMessage("ReRunFunc");
    const auto& shake = Get<Qiro::ShakeCom>("FadingChest");
    // The shake is held by reference, so its amount can be followed from frame to frame; this copy
    // is the value to compare the next one with.
    float last = shake.mShakeAmount;
    int frames = 0;
    while (shake.mIsRun) {
        harness->Step();
        ++frames;
        EXPECT_FLOAT_EQ(At("FadingChest").y, -1.5f) << "not vertical";
        // The frame that ends the shake is left out, so that last keeps the amount of the final
        // frame that still shook.
        if (shake.mIsRun) {
            EXPECT_LT(shake.mShakeAmount, last);
            last = shake.mShakeAmount;
        }
    }
    // 0.3 s is 15 frames; the sum of 15 frame times may fall a hair short of it.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 16);
    // Falling evenly from 0.7 over 15 frames takes off about 0.047 a frame. The absolute value
    // admits an amount slightly below zero.
    EXPECT_LT(std::abs(last), 0.7f / 15 + 1e-4) << "the last shake within one step of nothing";
    EXPECT_EQ(At("FadingChest"), engine::Vector3(2, -1.5f, 0));
}

TEST_F(MechanismsTest, DustFloatsAfterItsDelayEachTimeItIsEnabledAndKeepsItsPhase) {
    OpenRoom();
    // This wait and the next stop at 0.45 and 0.55 s, on either side of the moment the dust starts
    // to float.
    harness->StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(At("Dust").y, -1) << "still waiting";
    harness->StepSeconds(0.1f);
    ASSERT_TRUE(Get<Qiro::ObjectFloat>("Dust").mIsRuning);
    // The height follows from the phase: the sine of it times 0.2, about the resting height of -1.
    const float phase = Get<Qiro::ObjectFloat>("Dust").mRadianX;
    EXPECT_NEAR(At("Dust").y, -1 + std::sin(phase) * 0.2f, 1e-5);
    harness->Step();
    EXPECT_NEAR(Get<Qiro::ObjectFloat>("Dust").mRadianX, phase + 0.03f, 1e-5) << "per frame";

    engine::GameObject& dust = Object("Dust");
    dust.SetActive(false);
    // A frame passes while the dust is inactive, which must not advance the phase.
    harness->Step();
    dust.SetActive(true);
    // 0.3 s is shorter than the delay and the two waits together are longer, so the phase has to
    // stand still after the first and move on after the second.
    harness->StepSeconds(0.3f);
    EXPECT_NEAR(Get<Qiro::ObjectFloat>("Dust").mRadianX, phase + 0.03f, 1e-5) << "waits its delay again";
    harness->StepSeconds(0.3f);
    EXPECT_GT(Get<Qiro::ObjectFloat>("Dust").mRadianX, phase + 0.03f) << "and goes on from its phase";
}

TEST_F(MechanismsTest, TheCameraZoomsInOverItsTimeAndBackFromWhereverItIs) {
    OpenRoom();
    auto& camera = Get<engine::Camera>("Main Camera");
    Object("Main Camera").SendMessage("AnimFunc");
    // 15 frames are 0.25 s, half of the zoom: the size is midway between 4.8 and 2.4, and x midway
    // between 0 and 1.
    harness->Step(15);
    EXPECT_NEAR(camera.GetOrthographicSize(), 3.6f, 1e-3) << "half way at 0.25 s";
    EXPECT_NEAR(At("Main Camera").x, 0.5f, 1e-3);
    harness->Step(20);
    // The zoom in does not settle on 2.4 but keeps its last step: 29 of 30 frames give 4.8 - 2.4 *
    // 29 / 30 = 2.48. The way back, below, does end exactly on the starting values.
    const float zoomed = camera.GetOrthographicSize();
    EXPECT_GE(zoomed, 2.4f);
    EXPECT_LT(zoomed, 2.5f) << "the last frame before the end stays";
    harness->Step(5);
    EXPECT_FLOAT_EQ(camera.GetOrthographicSize(), zoomed);

    Object("Main Camera").SendMessage("ReAnimFunc");
    harness->Step(15);
    // The way back starts from the size the camera really has, so half way is the mean of that
    // size and 4.8.
    EXPECT_NEAR(camera.GetOrthographicSize(), (zoomed + 4.8f) / 2, 1e-3);
    harness->Step(20);
    EXPECT_FLOAT_EQ(camera.GetOrthographicSize(), 4.8f);
    EXPECT_EQ(At("Main Camera"), engine::Vector3(0, 0, -10));

    Object("Main Camera").SendMessage("AnimFunc");
    harness->Step(15);
    Object("Main Camera").SendMessage("ReAnimFunc");  // back from half way
    // One frame more than the 30 of a whole zoom: turning round half way, the camera must still be
    // exactly home by then.
    harness->Step(31);
    EXPECT_FLOAT_EQ(camera.GetOrthographicSize(), 4.8f);
    EXPECT_EQ(At("Main Camera"), engine::Vector3(0, 0, -10));
}

TEST_F(MechanismsTest, TheShaderClockIsTheSceneTimeOnTheFlamesOwnMaterial) {
    OpenRoom();
    // A second passes first, so that the value read below cannot be mistaken for a clock that
    // never left zero.
    harness->StepSeconds(1.0f);
    Object("Flame").SendMessage("RunFunc");
    const engine::Material& flame = *Get<engine::SpriteRenderer>("Flame").GetMaterial();
    // No frame passes between the message and this comparison, so both sides read the same moment.
    EXPECT_FLOAT_EQ(flame.GetFloat(Qiro::SetShaderTime::kTimeProperty), static_cast<float>(engine::Time::GetTimeSinceLevelLoad()));
    EXPECT_GT(flame.GetFloat(Qiro::SetShaderTime::kTimeProperty), 0.9f);
    // Had the time been written to a material both sprites use, it would show up here as well.
    EXPECT_FALSE(Get<engine::SpriteRenderer>("Plain").GetMaterial()->HasProperty(Qiro::SetShaderTime::kTimeProperty));
}

TEST_F(MechanismsTest, HiddenAtStartAndOneOfASetShownAtATime) {
    OpenRoom();
    EXPECT_EQ(harness->Find("Hidden"), nullptr);
    const auto shown = [this] {
        std::string names;
        for (const char* puff : {"Puffs/Puff0", "Puffs/Puff1", "Puffs/Puff2"}) {
            // Find returns null for a hidden object. The 6 skips "Puffs/", and the names are
            // joined without a gap, so two visible puffs would read "Puff0Puff1".
            if (harness->Find(puff)) names += puff + 6;
        }
        return names;
    };
    EXPECT_EQ(shown(), "Puff0");
    Object("Puffs").SendMessage("ChageValue", 2);
    EXPECT_EQ(shown(), "Puff2");
    // There is no puff 7, so none of them is shown.
    Object("Puffs").SendMessage("ChageValue", 7);
    EXPECT_EQ(shown(), "");
}

TEST_F(MechanismsTest, TheSolverFindsTheTelescopesMarkAndTheCranksJudgeInsideTheirClamps) {
    OpenRoom();
    const auto& telescope = Get<Qiro::Level7_MoveByMouse>("Telescope");
    Qiro::PuzzleVerdict verdict = Qiro::MechanismSolver::Slider(telescope);
    ASSERT_TRUE(verdict.solvable) << verdict.reason;
    EXPECT_EQ(verdict.steps, std::vector<std::string>{"drag Telescope to x 1.5, y -2"});

    auto& mark = Object("LensMark").GetTransform();
    // The lens can only go where the telescope leads it, and that stops at x 2.
    mark.SetLocalPosition({2.5f, -3.3f, 0});
    verdict = Qiro::MechanismSolver::Slider(telescope);
    EXPECT_FALSE(verdict.solvable) << "beyond maxX";
    // The lens moves along x alone and stays at y -3.3, so it can never reach a mark at y -3.0.
    mark.SetLocalPosition({1.5f, -3.0f, 0});
    EXPECT_FALSE(Qiro::MechanismSolver::Slider(telescope).solvable) << "off the lens's rail";

    Get<Qiro::QLerpMove>("Lens").targetPos = {};
    verdict = Qiro::MechanismSolver::Slider(telescope);
    EXPECT_TRUE(verdict.solvable) << "no mark, nothing to miss";
    auto& rail = Get<Qiro::Level7_MoveByMouse>("Telescope");
    // The mark is already gone, so only the empty rail can make the solver refuse.
    rail.minX = 3;
    EXPECT_FALSE(Qiro::MechanismSolver::Slider(telescope).solvable) << "minX above maxX";

    auto& hatch = Get<Qiro::Level7_MoveByAngle>("Hatch");
    const auto& crank = Get<Qiro::QSlideRotateAngle>("Crank");
    EXPECT_TRUE(Qiro::MechanismSolver::Crank(crank).solvable) << "at minY already";
    // 0.3 above minY at 0.01 a degree makes the 30 degrees of the step below; turning on from
    // there brings the judging.
    hatch.GetTransform().SetLocalPosition({-1.5f, 2.3f, 0});
    verdict = Qiro::MechanismSolver::Crank(crank);
    ASSERT_TRUE(verdict.solvable) << verdict.reason;
    EXPECT_EQ(verdict.steps, std::vector<std::string>{"turn Crank anticlockwise 30 degrees and on"});
    // With a factor of 0 no turn moves the hatch, which still stands above minY.
    hatch.factor = 0;
    EXPECT_FALSE(Qiro::MechanismSolver::Crank(crank).solvable);
    // A negative factor swaps the directions: clockwise now lowers the hatch.
    hatch.factor = -0.01f;
    EXPECT_TRUE(Qiro::MechanismSolver::Crank(crank).solvable) << "lowered clockwise first";
    hatch.GetTransform().SetLocalPosition({-1.5f, 2.6f, 0});
    EXPECT_FALSE(Qiro::MechanismSolver::Crank(crank).solvable) << "at maxY it can only rise";
}

}  // namespace
}  // namespace minigames_test
