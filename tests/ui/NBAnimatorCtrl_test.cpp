/*
 * Checks how an animator controller plays, loops, pauses, freezes and reports clips on objects
 * found in the UI test scene. Each test builds a Harness, and all but the last wrap one object in
 * a Mover, which writes the controller's callbacks into a single ordered list. The tests then step
 * simulated time and compare that list, the animator's enabled flag and the object's local x,
 * which the Move clip takes from 0 to 10.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "ui/NBAnimatorCtrl.h"
#include "UiTestSupport.h"

using testing_support::Harness;
using namespace ui_testing;

namespace {

struct Mover {
    engine::GameObject* go;
    Nimbo::NBAnimatorCtrl* ctrl;
    engine::Animator* animator;
    std::vector<std::string> heard;

    // The callbacks capture this, so a Mover has to stay where it was built; a copy's callbacks
    // would still write to the original's list. The other initialisers read go, which works
    // because go is declared first.
    explicit Mover(Harness& h, std::string_view name = "Mover")
        : go(h.Find(name)), ctrl(go->GetComponent<Nimbo::NBAnimatorCtrl>()), animator(go->GetComponent<engine::Animator>()) {
        ctrl->onComplete = [this](const std::string& clip) { heard.push_back("complete " + clip); };
        ctrl->onLoopComplete = [this](const std::string& clip) { heard.push_back("loop " + clip); };
        ctrl->onEvent = [this](const std::string& clip, const std::string& event) { heard.push_back(event + " " + clip); };
    }
    float X() const { return go->GetTransform().GetLocalPosition().x; }
};

TEST(NBAnimatorCtrlTest, PlaysOnceReportsItsEventsAndStopsAtTheCompletion) {
    Harness h(UiOptions());
    Mover mover(h);
    h.Step(3);
    EXPECT_FALSE(mover.animator->IsEnabled()) << "not auto-playing: the animator waits";
    EXPECT_EQ(mover.X(), 0);

    mover.ctrl->Play("Move");
    EXPECT_TRUE(mover.animator->IsEnabled());
    h.StepSeconds(0.6f);
    EXPECT_EQ(mover.heard, (std::vector<std::string>{"Half Move"}));
    h.StepSeconds(0.6f);
    EXPECT_EQ(mover.heard, (std::vector<std::string>{"Half Move", "complete Move"}));
    EXPECT_FALSE(mover.animator->IsEnabled());
    EXPECT_NEAR(mover.X(), 10, 1e-3);
}

TEST(NBAnimatorCtrlTest, ALoopingStateReportsEachLoopAndKeepsPlaying) {
    Harness h(UiOptions());
    Mover mover(h);
    mover.ctrl->Play("MoveLoop");
    // 2.1 s holds two full passes, each giving Half and then loop, with too little left over for a
    // third Half.
    h.StepSeconds(2.1f);
    EXPECT_EQ(mover.heard, (std::vector<std::string>{"Half MoveLoop", "loop MoveLoop", "Half MoveLoop", "loop MoveLoop"}));
    EXPECT_TRUE(mover.animator->IsEnabled());
}

TEST(NBAnimatorCtrlTest, StopBeginAndEndFreezeTheFirstAndLastFrame) {
    Harness h(UiOptions());
    Mover mover(h);
    mover.ctrl->StopEnd("Move");
    EXPECT_NEAR(mover.X(), 10, 1e-3);
    EXPECT_FALSE(mover.animator->IsEnabled());
    h.StepSeconds(0.5f);
    EXPECT_NEAR(mover.X(), 10, 1e-3);
    mover.ctrl->StopBegain("Move");
    EXPECT_NEAR(mover.X(), 0, 1e-3);
    h.StepSeconds(0.5f);
    EXPECT_NEAR(mover.X(), 0, 1e-3);
    EXPECT_TRUE(mover.heard.empty()) << "freezing sends no events";
}

TEST(NBAnimatorCtrlTest, PauseHoldsThePoseAndResumeGoesOn) {
    Harness h(UiOptions());
    Mover mover(h);
    mover.ctrl->Play("Move");
    h.StepSeconds(0.25f);
    mover.ctrl->Pasue();
    const float paused = mover.X();
    EXPECT_GT(paused, 1);
    h.StepSeconds(0.5f);
    // Compared exactly, because a held pose must not drift at all over the half second.
    EXPECT_EQ(mover.X(), paused);
    mover.ctrl->Resume();
    h.StepSeconds(0.25f);
    EXPECT_GT(mover.X(), paused);
    mover.ctrl->Stop();
    EXPECT_FALSE(mover.animator->IsEnabled());
}

TEST(NBAnimatorCtrlTest, AnAutoPlayingOneRemembersTheClipItStartedWith) {
    Harness h(UiOptions());
    Mover mover(h, "AutoMover");
    h.Step();
    EXPECT_TRUE(mover.animator->IsEnabled());
    EXPECT_EQ(mover.ctrl->ClipName(), "Move");
    h.StepSeconds(1.05f);
    EXPECT_EQ(mover.heard.back(), "loop Move");
}

TEST(NBAnimatorCtrlTest, WithoutAnAnimatorItDoesNothing) {
    Harness h(UiOptions());
    auto* ctrl = h.Find("NoAnimator")->GetComponent<Nimbo::NBAnimatorCtrl>();
    bool called = false;
    ctrl->onComplete = [&](const std::string&) { called = true; };
    ctrl->Play("Move");
    ctrl->StopEnd("Move");
    // Called by hand, since without an animator no clip can run to its end and reach this handler.
    ctrl->onNBAnimateComplete();
    h.Step();
    EXPECT_FALSE(called);
    EXPECT_TRUE(ctrl->ClipName().empty());
}

}  // namespace
