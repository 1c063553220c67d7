/*
 * Checks sound at the content level: one test boots the demo content and looks at its music and
 * configured sound ids, the others run small scenes built by AudioGame. There, sounds are started
 * through components or state machines, and the results are read back from the headless mixer as
 * voices named after their clips. Those scenes pin down that a loop can be stopped while a
 * one-shot runs out, and that a state's stop reaches no further than the component it used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioFixture.h"
#include "audio/LMAudioCtrl.h"
#include "audio/NBAudioSource.h"
#include "engine/fsm/FsmComponent.h"
#include "framework/LMConfig.h"

using audio_test::AudioGame;
using Names = std::vector<std::string>;

namespace {

TEST(AudioContentTest, TheDemoGameStartsItsMusicAndHasItsSoundIds) {
    testing_support::HarnessOptions options;
    options.content = testing_support::DemoContent();
    options.install = [](engine::Engine& engine) {
        Nimbo::InstallFramework(engine);
        Nimbo::InstallAudio(engine);
    };
    // Booting waits until the log expectation below is registered, since loading the scene is what
    // logs the message.
    options.boot = false;
    testing_support::Harness harness(options);
    harness.Logs().Expect("unknown component type");  // the Sandbox's own types belong to the player
    harness.Boot("Sandbox");
    harness.Step();
    ASSERT_NE(AudioGame::Voice(Lumo::LMConfig::BGMusic()), nullptr);
    EXPECT_TRUE(AudioGame::Voice(Lumo::LMConfig::BGMusic())->loop);
    for (const std::string& id : {Lumo::LMConfig::TXAudio(), Lumo::LMConfig::PickupAudio()}) {
        const engine::AudioClip* clip = Lumo::LMAudioCtrl::LoadSoundID(id);
        ASSERT_NE(clip, nullptr) << id;
        EXPECT_GT(clip->GetLength(), 0.1f) << id;
    }
}

constexpr const char* kSources = R"(
{"name": "Fan", "components": [{"type": "NBAudioSource", "m_AudioClip": "Audio/Hum", "m_Loop": true}]},
{"name": "Bell", "components": [{"type": "NBAudioSource", "m_AudioClip": "Audio/Knock"}]},
{"name": "Mute", "components": [{"type": "NBAudioSource"}]}
)";

TEST(NBAudioSourceTest, PlaysItsClipThroughTheManagerAndStopsItOnlyWhenItLoops) {
    AudioGame game(kSources);
    auto& fan = *game.Harness().Find("Fan")->GetComponent<Nimbo::NBAudioSource>();
    auto& bell = *game.Harness().Find("Bell")->GetComponent<Nimbo::NBAudioSource>();
    EXPECT_EQ(AudioGame::Playing(), Names{"BG1"}) << "nothing plays by itself";
    fan.Play();
    // The second Play of a looping clip adds no second voice, and the Mute source has no clip to
    // play, so four Play calls leave two sounds in the manager.
    fan.Play();
    bell.Play();
    game.Harness().Find("Mute")->GetComponent<Nimbo::NBAudioSource>()->Play();
    EXPECT_EQ(AudioGame::Playing(), (Names{"BG1", "Hum", "Knock"}));
    EXPECT_EQ(game.Audio().GetSoundCount(), 2u);
    // Knock is a one-shot, so this Stop has no effect; no frame passes either, so its 0.5 s clip
    // cannot have ended by itself.
    bell.Stop();
    fan.Stop();
    EXPECT_EQ(AudioGame::Playing(), (Names{"BG1", "Knock"}));

    game.Harness().Find("Fan")->SendMessage("Play");
    EXPECT_NE(AudioGame::Voice("Hum"), nullptr);
    game.Harness().Find("Fan")->SendMessage("Stop");
    EXPECT_EQ(AudioGame::Voice("Hum"), nullptr);
}

// A state that plays a looping sound with stop-on-exit, on an object whose sound component
// may be gone by the time the state is left.
constexpr const char* kLooper = R"(
{"name": "Looper", "components": [{"type": "FsmComponent", "fsmName": "Looper", "fsm": {
  "startState": "Idle",
  "states": [
    {"name": "Idle", "transitions": [{"event": "Go", "to": "Humming"}]},
    {"name": "Humming", "actions": [{"type": "LMAudioIDPlay", "audioID": "Hum", "isLoop": true, "stopOnExit": true}],
     "transitions": [{"event": "Leave", "to": "Idle"}]}]}}]}
)";

TEST(LMAudioCtrlTest, AStateLeftAfterItsSoundComponentWasDestroyedStopsNothingElse) {
    AudioGame game(kLooper);
    engine::GameObject& looper = *game.Harness().Find("Looper");
    engine::FsmComponent& machine = *engine::FsmComponent::Find(looper, "Looper");
    machine.SendEvent("Go");
    auto* ctrl = looper.GetComponent<Lumo::LMAudioCtrl>();
    ASSERT_NE(ctrl, nullptr);
    engine::Object::Destroy(ctrl);
    game.Harness().Step();
    EXPECT_EQ(looper.GetComponent<Lumo::LMAudioCtrl>(), nullptr);
    EXPECT_EQ(AudioGame::Voice("Hum"), nullptr) << "destroying the component stopped its loop";
    // Starts Hum again straight from the manager: a state exit that stopped by name, without
    // checking that its component still exists, would silence this unrelated loop.
    game.Audio().PlaySound("Audio/Hum", true);
    machine.SendEvent("Leave");
    EXPECT_NE(AudioGame::Voice("Hum"), nullptr) << "the gone component's state stops nothing";
    machine.SendEvent("Go");
    EXPECT_NE(looper.GetComponent<Lumo::LMAudioCtrl>(), nullptr) << "a new one is added";
}

}  // namespace
