/*
 * Plays sounds through AudioSource components on a mixer without a device and checks the voices it
 * holds. Boot writes the scene around the objects a test passes in, then starts a harness with
 * frames of 0.1 s, so Step moves playback on by a known time. Clips come from WAV files in the
 * content folder, and load faults are checked through the log. Further tests start sounds from a
 * state machine, copy the object and exchange the mixer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/serial/Instantiate.h"
#include "engine/sound/AudioActions.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/HeadlessAudioMixer.h"
#include "engine/sound/SoundModule.h"
#include "support/Harness.h"
#include "support/SoundFiles.h"
#include "support/TempFolder.h"

using engine::AudioSource;
using engine::HeadlessAudioMixer;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        content.Write("ProjectSettings.json", R"({"identifier": "com.test.engine", "scenes": ["Main"]})");
        content.Write("Sounds/Knock.wav", testing_support::MakeWav(1000, 1, 16, 500));  // 0.5 s
        content.Write("Sounds/Broken.wav", "RIFF is all there is");
    }
    // `objects` is the inside of the scene's object list and may be empty. Files a test adds
    // itself are written before this call.
    void Boot(const std::string& objects) {
        content.Write("Scenes/Main.json", "{\"objects\": [" + objects + "]}");
        // With 0.1 s per frame the 0.5 s Knock lasts five steps: after four it still plays, after
        // the fifth it has ended.
        harness = std::make_unique<testing_support::Harness>(
            testing_support::HarnessOptions{.content = content.Path(), .boot = false, .frameTime = 0.1f});
        harness->Boot();
    }
    // The cast is unchecked, so this may be used only while the module holds the headless mixer.
    HeadlessAudioMixer& Mixer() { return static_cast<HeadlessAudioMixer&>(engine::SoundModule::Find()->GetMixer()); }
    AudioSource& Source(const char* object = "Speaker") { return *harness->Find(object)->GetComponent<AudioSource>(); }

    testing_support::TempFolder content;
    // Declared after `content`, so the harness is destroyed before the folder it reads from.
    std::unique_ptr<testing_support::Harness> harness;
};

TEST_F(AudioSourceTest, ClipsLoadWithNameAndLengthAndBrokenFilesAreReported) {
    Boot("");
    auto* knock = engine::Resources::Load<engine::AudioClip>("Sounds/Knock");
    ASSERT_NE(knock, nullptr);
    EXPECT_EQ(knock->GetName(), "Knock");
    EXPECT_FLOAT_EQ(knock->GetLength(), 0.5f);
    EXPECT_EQ(knock->GetFrequency(), 1000);
    // Registered before the load, because Load itself logs the message and then returns null.
    harness->Logs().Expect("Sounds/Broken.wav: not a usable sound: not a RIFF/WAVE file");
    EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Sounds/Broken"), nullptr);
}

TEST_F(AudioSourceTest, ASoundCutShortLoadsWhatItHasWithAWarning) {
    std::string cut = testing_support::MakeWav(1000, 1, 16, 500);
    // The 500 frames take 1000 bytes; half of them leave 250 frames, which is 0.25 s at 1000 per
    // second.
    cut.resize(cut.size() - 500);
    content.Write("Sounds/Cut.wav", cut);
    Boot("");
    harness->Logs().Expect("Sounds/Cut.wav: the file is cut short");
    auto* clip = engine::Resources::Load<engine::AudioClip>("Sounds/Cut");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->GetLength(), 0.25f);
    EXPECT_EQ(harness->Logs().Count("cut short"), 1);
    EXPECT_NE(engine::Resources::Load<engine::AudioClip>("Sounds/Knock"), nullptr);
    EXPECT_EQ(harness->Logs().Count("cut short"), 1) << "a whole file loads without a word";
}

TEST_F(AudioSourceTest, ASourcePlaysForItsClipsLengthOnTheVirtualClock) {
    Boot(R"({"name": "Speaker", "components": [{"type": "AudioSource", "clip": "Sounds/Knock", "volume": 0.6}]})");
    AudioSource& source = Source();
    EXPECT_FALSE(source.IsPlaying()) << "no play on awake unless asked";
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(Mixer().GetPlaying().size(), 1u);
    EXPECT_EQ(Mixer().GetPlaying()[0]->clip, "Knock");
    EXPECT_FLOAT_EQ(Mixer().GetPlaying()[0]->volume, 0.6f);
    engine::Time::SetTimeScale(0);  // sound is not slowed by the game's time scale
    // 0.4 s of the 0.5 s have passed, and the next step reaches the end. With the time scale at 0
    // a voice on scaled time would not move at all.
    harness->Step(4);
    EXPECT_TRUE(source.IsPlaying());
    harness->Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Mixer().GetPlaying().empty());
}

TEST_F(AudioSourceTest, LoopingPlaysUntilStoppedOrToldNotToLoop) {
    Boot(R"({"name": "Speaker", "components": [{"type": "AudioSource", "clip": "Sounds/Knock", "loop": true}]})");
    AudioSource& source = Source();
    source.Play();
    harness->Step(12);  // 1.2 s: in the third pass
    EXPECT_TRUE(source.IsPlaying());
    // Clearing the loop does not cut the sound off. The current pass ends at 1.5 s, so it still
    // plays at 1.4 s.
    source.SetLoop(false);
    harness->Step(2);
    EXPECT_TRUE(source.IsPlaying());
    harness->Step(1);  // 1.5 s: the end of that pass
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainStartsOverAndVolumeChangesReachTheVoice) {
    Boot(R"({"name": "Speaker", "components": [{"type": "AudioSource", "clip": "Sounds/Knock"}]})");
    AudioSource& source = Source();
    source.Play();
    harness->Step(4);
    source.Play();
    // 0.8 s after the first Play, which alone would have ended at 0.5 s, so only the restart can
    // still be heard.
    harness->Step(4);
    EXPECT_TRUE(source.IsPlaying()) << "started over 0.4 s ago";
    EXPECT_EQ(Mixer().GetPlaying().size(), 1u) << "the first voice was stopped";
    source.SetVolume(2.0f);
    // The volume of 2.0 is limited to 1.0, both in the running voice and in what the source
    // reports.
    EXPECT_FLOAT_EQ(Mixer().GetPlaying()[0]->volume, 1.0f);
    EXPECT_FLOAT_EQ(source.GetVolume(), 1.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakeDisablingAndDestroyingControlTheVoice) {
    // Both sounds loop, so neither can end by itself; a voice that is gone was stopped by the
    // object's state.
    Boot(R"({"name": "Speaker", "components": [{"type": "AudioSource", "clip": "Sounds/Knock", "loop": true, "playOnAwake": true}]},
            {"name": "Other", "components": [{"type": "AudioSource", "clip": "Sounds/Knock", "loop": true, "playOnAwake": true}]})");
    AudioSource& source = Source();
    engine::GameObject& speaker = source.GetGameObject();
    EXPECT_TRUE(source.IsPlaying());
    speaker.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    harness->Logs().Expect("a disabled source cannot play");
    // Asking an inactive source to play logs a message and starts nothing.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    speaker.SetActive(true);
    EXPECT_TRUE(source.IsPlaying()) << "playOnAwake plays on every enable";
    // The reference tests as false once its object is destroyed, where a plain pointer would
    // dangle.
    engine::Ref<AudioSource> other(&Source("Other"));
    engine::Object::Destroy(harness->Find("Other"));
    harness->Step();
    EXPECT_FALSE(other);
    // Only Speaker's voice is left: destroying Other took its looping voice away too.
    EXPECT_EQ(Mixer().GetPlaying().size(), 1u);
}

TEST_F(AudioSourceTest, ASourceWithoutClipPlaysNothing) {
    Boot(R"({"name": "Speaker", "components": [{"type": "AudioSource"}]})");
    Source().Play();
    EXPECT_FALSE(Source().IsPlaying());
    // Counts started voices, so it also rules out one that started and stopped at once.
    EXPECT_EQ(Mixer().GetStartedCount(), 0u);
}

TEST_F(AudioSourceTest, AMachineActionPlaysTheSourceWithAClipFromContent) {
    // The source has no clip of its own; the action brings it, so the clip checked below shows
    // that the action set it.
    Boot(R"({"name": "Speaker", "components": [{"type": "AudioSource"},
             {"type": "FsmComponent", "fsm": {"states": [{"name": "Play", "actions": [
                 {"type": "PlayAudioSource", "clip": {"resource": "Sounds/Knock", "category": "audio"}}]}]}}]})");
    harness->Step();
    EXPECT_TRUE(Source().IsPlaying());
    EXPECT_EQ(Source().GetClip()->GetName(), "Knock");
    // A copy writes the clip parameter back as a resource and reads it again.
    engine::GameObject* copy = engine::Instantiate(*harness->Find("Speaker"));
    ASSERT_NE(copy, nullptr);
    harness->Step();
    EXPECT_TRUE(copy->GetComponent<AudioSource>()->IsPlaying());
    // Both sources hold the same clip object, not two loads of one file.
    EXPECT_EQ(copy->GetComponent<AudioSource>()->GetClip(), Source().GetClip());
    const auto& actions = engine::FsmComponent::Find(*copy)->GetFsm().GetStates().front()->GetActions();
    ASSERT_EQ(actions.size(), 1u);
    // The cast holds because the state was written with this single action.
    EXPECT_EQ(static_cast<const engine::PlayAudioSource&>(*actions.front()).clip.Get(), Source().GetClip());
}

TEST_F(AudioSourceTest, ReplacingTheMixerLeavesSourcesSilentUntilTheyPlayAgain) {
    Boot(R"({"name": "Speaker", "components": [{"type": "AudioSource", "clip": "Sounds/Knock", "loop": true}]})");
    Source().Play();
    // Null takes the current mixer away, and its voice with it, but Play works again afterwards,
    // so the module is not left without a mixer.
    engine::SoundModule::Find()->SetMixer(nullptr);
    EXPECT_FALSE(Source().IsPlaying());
    Source().Play();
    EXPECT_TRUE(Source().IsPlaying());
}

}  // namespace
