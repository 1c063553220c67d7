/*
 * Drives the sound actions of state machines and checks what the mixer plays afterwards. Events
 * sent to the machines enter states whose actions start sounds through the object's LMAudioCtrl,
 * which is added when first needed and records the loops it started, while the LMAudio stop
 * actions end a loop by name whoever started it. QCutMusic takes another path: it posts an event
 * that a QAudioManager turns into a change of music. Time moves only when the harness steps, 0.125
 * s a frame, so delays and clip ends fall on exact frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioFixture.h"
#include "audio/LMAudioCtrl.h"
#include "audio/QAudioManager.h"
#include "engine/fsm/FsmComponent.h"
#include "framework/QConst.h"
#include "support/framework/EventRecorder.h"

using audio_test::AudioGame;
using Names = std::vector<std::string>;

namespace {

// "Speaker": Idle --Go--> Playing (LMAudioIDPlay from the machine's variables) --Leave--> Idle.
// "Clip": the same with LMAudioPlay of the clip "Audio/Hum".
// "Stopper": Idle --Id--> ById (LMAudioIDStop "Hum"), --Missing--> (LMAudioIDStop "Nope"),
//            --Clip--> ByClip (LMAudioStop "Audio/Hum"), --Own--> Own (QStopLoopAudio "Hum");
//            each state goes on to Done on FINISHED.
// "Cutter": Idle --Cut--> Cutting (QCutMusic "Audio/Cut", false, "BG1") --FINISHED--> Done.
constexpr const char* kObjects = R"(
{"name": "Speaker", "components": [{"type": "FsmComponent", "fsmName": "Speaker", "fsm": {
  "startState": "Idle",
  "variables": [{"name": "id", "type": "string", "value": "Knock"}, {"name": "delay", "type": "float", "value": 0},
                {"name": "loop", "type": "bool", "value": false}, {"name": "stopOnExit", "type": "bool", "value": false}],
  "states": [
    {"name": "Idle", "transitions": [{"event": "Go", "to": "Playing"}]},
    {"name": "Playing", "actions": [{"type": "LMAudioIDPlay", "audioID": {"var": "id"}, "isLoop": {"var": "loop"},
                                     "delayTime": {"var": "delay"}, "stopOnExit": {"var": "stopOnExit"}}],
     "transitions": [{"event": "Leave", "to": "Idle"}]}]}}]},
{"name": "Clip", "components": [{"type": "FsmComponent", "fsmName": "Clip", "fsm": {
  "startState": "Idle",
  "variables": [{"name": "delay", "type": "float", "value": 0}, {"name": "stopOnExit", "type": "bool", "value": true}],
  "states": [
    {"name": "Idle", "transitions": [{"event": "Go", "to": "Playing"}]},
    {"name": "Playing", "actions": [{"type": "LMAudioPlay", "audioClip": {"resource": "Audio/Hum", "category": "audio"},
                                     "isLoop": true, "delayTime": {"var": "delay"}, "stopOnExit": {"var": "stopOnExit"}}],
     "transitions": [{"event": "Leave", "to": "Idle"}]}]}}]},
{"name": "Stopper", "components": [{"type": "FsmComponent", "fsmName": "Stopper", "fsm": {
  "startState": "Idle",
  "states": [
    {"name": "Idle", "transitions": [{"event": "Id", "to": "ById"}, {"event": "Missing", "to": "ByMissingId"},
                                     {"event": "Clip", "to": "ByClip"}, {"event": "Own", "to": "Own"}]},
    {"name": "ById", "actions": [{"type": "LMAudioIDStop", "audioID": "Hum"}], "transitions": [{"event": "FINISHED", "to": "Done"}]},
    {"name": "ByMissingId", "actions": [{"type": "LMAudioIDStop", "audioID": "Nope"}],
     "transitions": [{"event": "FINISHED", "to": "Done"}]},
    {"name": "ByClip", "actions": [{"type": "LMAudioStop", "audioClip": {"resource": "Audio/Hum", "category": "audio"}}],
     "transitions": [{"event": "FINISHED", "to": "Done"}]},
    {"name": "Own", "actions": [{"type": "QStopLoopAudio", "audioID": "Hum"}], "transitions": [{"event": "FINISHED", "to": "Done"}]},
    {"name": "Done", "transitions": [{"event": "Back", "to": "Idle"}]}]}}]},
{"name": "Cutter", "components": [{"type": "FsmComponent", "fsmName": "Cutter", "fsm": {
  "startState": "Idle",
  "states": [
    {"name": "Idle", "transitions": [{"event": "Cut", "to": "Cutting"}]},
    {"name": "Cutting", "actions": [{"type": "QCutMusic", "targetBgm": "Audio/Cut", "isLoop": false, "nextBgm": "BG1"}],
     "transitions": [{"event": "FINISHED", "to": "Done"}]},
    {"name": "Done"}]}}]}
)";

// Every test gets its own booted game, so the machines start in Idle and no sound but the music
// BG1 is playing.
class LMAudioActionsTest : public ::testing::Test {
protected:
    // Both lookups are dereferenced unchecked, so the name must be that of an object in kObjects;
    // object and machine share one name there.
    engine::FsmComponent& Machine(const char* name) { return *engine::FsmComponent::Find(*game.Harness().Find(name), name); }
    std::string StateOf(const char* name) { return Machine(name).GetFsm().GetActiveStateName(); }
    // The Playing state's action is bound to these variables, so they have to be set before Go is
    // sent. Setting all four each time keeps values from an earlier loop pass from leaking in.
    void SetSpeaker(const std::string& id, float delay, bool loop, bool stopOnExit) {
        const engine::FsmVariables& variables = Machine("Speaker").GetFsm().GetVariables();
        variables.FindString("id")->SetString(id);
        variables.FindFloat("delay")->SetFloat(delay);
        variables.FindBool("loop")->SetBool(loop);
        variables.FindBool("stopOnExit")->SetBool(stopOnExit);
    }
    Lumo::LMAudioCtrl* CtrlOf(const char* name) { return game.Harness().Find(name)->GetComponent<Lumo::LMAudioCtrl>(); }

    AudioGame game{kObjects};
};

TEST_F(LMAudioActionsTest, ASoundIdWithoutDelayPlaysInTheFrameTheStateIsEntered) {
    EXPECT_EQ(CtrlOf("Speaker"), nullptr);
    Machine("Speaker").SendEvent("Go");
    ASSERT_NE(CtrlOf("Speaker"), nullptr) << "the sound component is added on demand";
    EXPECT_NE(AudioGame::Voice("Knock"), nullptr);
    EXPECT_TRUE(CtrlOf("Speaker")->GetSounds().empty()) << "one-shots are not recorded";
}

TEST_F(LMAudioActionsTest, AHalfSecondDelayPlaysHalfASecondLaterAlsoAfterTheStateWasLeft) {
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "state left at once" : "state kept");
        // Stop-on-exit is on in both passes, yet the sound still comes when the state was left at
        // once: the setting does not cancel a one-shot that is waiting for its delay.
        SetSpeaker("Knock", 0.5f, false, true);
        Machine("Speaker").SendEvent("Go");
        if (leave) Machine("Speaker").SendEvent("Leave");
        EXPECT_EQ(StateOf("Speaker"), leave ? "Idle" : "Playing");
        // Steps 0.375 s, three frames, to stand one frame short of the delay; the single step
        // after it reaches 0.5 s.
        game.Harness().StepSeconds(0.5f - AudioGame::kFrame);
        EXPECT_EQ(AudioGame::Voice("Knock"), nullptr);
        game.Harness().Step();
        EXPECT_NE(AudioGame::Voice("Knock"), nullptr) << "0.5 s after entering";
        // One second outlasts the 0.5 s Knock, so the next pass starts without a Knock voice. The
        // Leave below changes nothing when the machine is already in Idle, which has no transition
        // for it.
        game.Harness().StepSeconds(1);
        Machine("Speaker").SendEvent("Leave");
    }
}

TEST_F(LMAudioActionsTest, ALoopWithStopOnExitEndsWithTheStateOthersKeepPlaying) {
    struct Case {
        const char* label;
        float delay;
        bool stopOnExit;
        bool playsAfterLeaving;
    };
    const Case cases[] = {
        {"stop on exit", 0, true, false},
        {"no stop on exit", 0, false, true},
        {"stop on exit before the delay ended", 0.5f, true, false},
        {"no stop on exit, delayed", 0.5f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetSpeaker("Hum", c.delay, true, c.stopOnExit);
        Machine("Speaker").SendEvent("Go");
        EXPECT_EQ(AudioGame::Voice("Hum") != nullptr, c.delay == 0);
        Machine("Speaker").SendEvent("Leave");
        // One second passes the longest delay of 0.5 s, so a delayed loop that was not cancelled
        // would have started by now.
        game.Harness().StepSeconds(1);
        const auto* hum = AudioGame::Voice("Hum");
        EXPECT_EQ(hum != nullptr, c.playsAfterLeaving);
        if (hum) {
            EXPECT_TRUE(hum->loop);
        }
        EXPECT_EQ(CtrlOf("Speaker")->GetSounds().contains("Hum"), c.playsAfterLeaving);
        // Resets both sides before the next case: the voices in the manager and the name in the
        // component's record; the step lets the sweep remove the stopped sound.
        game.Audio().StopAllSound();
        CtrlOf("Speaker")->StopLoopSFX("Hum");
        game.Harness().Step();
    }
}

TEST_F(LMAudioActionsTest, AClipPlaysThroughTheSameComponentAndStopsOnExit) {
    Machine("Clip").SendEvent("Go");
    ASSERT_NE(AudioGame::Voice("Hum"), nullptr);
    EXPECT_TRUE(CtrlOf("Clip")->GetSounds().contains("Hum"));
    Machine("Clip").SendEvent("Leave");
    EXPECT_EQ(AudioGame::Voice("Hum"), nullptr);
    EXPECT_TRUE(CtrlOf("Clip")->GetSounds().empty());
}

TEST_F(LMAudioActionsTest, DisablingAnObjectStopsEveryLoopItsComponentStarted) {
    engine::GameObject& speaker = *game.Harness().Find("Speaker");
    auto* ctrl = &speaker.AddComponent<Lumo::LMAudioCtrl>();
    ctrl->PlayLoopSFX("Hum");
    ctrl->PlayLoopSFX("Wind");
    // Wind is asked for twice but is heard once, so one stop is enough for it.
    ctrl->PlayLoopSFX("Wind");
    // Started through the manager, so the component does not know this loop and must leave it
    // playing when the object is disabled.
    game.Audio().PlaySound("Audio/Room/Drip", true);
    EXPECT_EQ(AudioGame::Playing(), (Names{"BG1", "Hum", "Wind", "Drip"}));
    speaker.SetActive(false);
    EXPECT_EQ(AudioGame::Playing(), (Names{"BG1", "Drip"})) << "only the object's own loops stop";
    EXPECT_TRUE(ctrl->GetSounds().empty());
    // A stopped sound stays in the manager's list until the next sweep, so the count is right only
    // after a step; the one left is Drip.
    game.Harness().Step();
    EXPECT_EQ(game.Audio().GetSoundCount(), 1u);

    speaker.SetActive(true);
    ctrl->PlayLoopSFX("Hum");
    // Wind is still waiting for its delay when the component is disabled, and the second stepped
    // below runs past the 0.5 s at which it would start.
    ctrl->PlaySFXFSMAction("Wind", 0.5f, true);
    ctrl->SetEnabled(false);
    game.Harness().StepSeconds(1);
    EXPECT_EQ(AudioGame::Playing(), (Names{"BG1", "Drip"})) << "a disabled component neither keeps nor starts loops";
    EXPECT_TRUE(ctrl->GetSounds().empty());
}

TEST_F(LMAudioActionsTest, StopActionsStopTheLoopByIdOrClipAndFinish) {
    for (const char* event : {"Id", "Clip"}) {
        SCOPED_TRACE(event);
        // The loop comes from another folder than the Audio/Hum that the actions name; the match
        // is on the last part of the path.
        game.Audio().PlaySound("Other/Hum", true);
        Machine("Stopper").SendEvent(event);
        EXPECT_EQ(AudioGame::Voice("Hum"), nullptr) << "stopped by name, whoever started it";
        EXPECT_EQ(StateOf("Stopper"), "Done");
        Machine("Stopper").SendEvent("Back");
    }
}

TEST_F(LMAudioActionsTest, StoppingAMissingSoundIdIsReportedWhereItIsAndDoesNotFinish) {
    game.Harness().Logs().Expect("nothing found at 'Audio/Nope'");
    game.Harness().Logs().Expect(
        "LMAudioIDStop in state 'ByMissingId' of state machine 'Stopper' on 'Stopper': no clip for the sound id 'Nope'");
    Machine("Stopper").SendEvent("Missing");
    // Several frames are given so that a late FINISHED would show as the state Done.
    game.Harness().Step(3);
    EXPECT_EQ(StateOf("Stopper"), "ByMissingId");
}

TEST_F(LMAudioActionsTest, QStopLoopAudioStopsOnlyTheObjectsOwnLoopAndNeverFinishes) {
    game.Audio().PlaySound("Audio/Hum", true);
    Machine("Stopper").SendEvent("Own");
    EXPECT_NE(AudioGame::Voice("Hum"), nullptr) << "not started by this object";
    game.Audio().StopAllSound();
    // Own has a transition for FINISHED only, which this action does not send, so the machine is
    // put back by hand.
    Machine("Stopper").SetState("Idle");

    Lumo::LMAudioCtrl* ctrl = CtrlOf("Stopper");
    ASSERT_NE(ctrl, nullptr) << "added by the first stop";
    ctrl->PlayLoopSFX("Hum");
    Machine("Stopper").SendEvent("Own");
    EXPECT_EQ(AudioGame::Voice("Hum"), nullptr);
    EXPECT_TRUE(ctrl->GetSounds().empty());
    std::vector<Lumo::LMAudioCtrl*> ctrls;
    game.Harness().Find("Stopper")->GetComponents(ctrls);
    EXPECT_EQ(ctrls.size(), 1u) << "the existing component is used";
    game.Harness().Step(2);
    EXPECT_EQ(StateOf("Stopper"), "Own");
}

TEST_F(LMAudioActionsTest, QCutMusicPostsTheCutAndTheMusicManagerPlaysIt) {
    // The recorder and the manager must exist before the event is sent. Nothing calls cuts
    // directly: while it lives, it answers the posted cut.
    testing_support::EventRecorder events;
    Qiro::QAudioManager cuts;
    Machine("Cutter").SendEvent("Cut");
    ASSERT_EQ(events.Count(Qiro::QConst::E_CutBgMusic), 1);
    const auto* posted = events.Last(Qiro::QConst::E_CutBgMusic);
    ASSERT_EQ(posted->args.Count(), 3u);
    EXPECT_EQ(posted->args.TryGet<std::string>(0), "Audio/Cut");
    EXPECT_EQ(posted->args.TryGet<bool>(1), false);
    EXPECT_EQ(posted->args.TryGet<std::string>(2), "BG1");
    EXPECT_EQ(StateOf("Cutter"), "Done");
    EXPECT_EQ(AudioGame::Playing(), Names{"Cut"});
    // Cut lasts 3.5 s, 28 frames; when it ends, the piece named as the next one takes over the
    // music.
    game.Harness().StepSeconds(3.5f);
    EXPECT_EQ(AudioGame::Playing(), Names{"BG1"});
}

}  // namespace
