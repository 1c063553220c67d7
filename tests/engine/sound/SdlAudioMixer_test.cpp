// The SDL_mixer voices on SDL's dummy audio driver: real mixing into nothing, no device.
#if ESCAPE_WITH_SDL_AUDIO
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backends/sdlaudio/SdlAudioMixer.h"
#include "engine/core/Resources.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/SoundModule.h"
#include "support/Harness.h"
#include "support/SoundFiles.h"
#include "support/TempFolder.h"

namespace {

// Boots a harness on three sounds: a long one that cannot end while a test runs, one that cannot
// be decoded and one without samples.
class SdlAudioMixerTest : public ::testing::Test {
protected:
    SdlAudioMixerTest() {
        // SDL reads the driver name when audio is opened, so it is set before a test creates a
        // mixer. The last argument replaces a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        content.Write("ProjectSettings.json", R"({"identifier": "com.test.engine", "scenes": ["Main"]})");
        content.Write("Sounds/Hum.wav", testing_support::MakeWav(22050, 1, 16, 22050 * 5));  // 5 s
        std::string mp3 = testing_support::MakeWav(22050, 1, 16, 100);
        // Offset 20 holds the low byte of the format code. The rest of the header stays valid, so
        // the clip loads and the failure shows only when it is played.
        mp3[20] = 0x55;  // a compressed format SDL_mixer does not decode from WAV
        content.Write("Sounds/Fake.wav", mp3);
        content.Write("Sounds/Empty.wav", testing_support::MakeWav(22050, 1, 16, 0));
        content.Write("Scenes/Main.json", R"({"objects": [{"name": "Speaker", "components": [{"type": "AudioSource", "clip": "Sounds/Hum"}]}]})");
        harness = std::make_unique<testing_support::Harness>(testing_support::HarnessOptions{.content = content.Path()});
    }

    testing_support::TempFolder content;
    std::unique_ptr<testing_support::Harness> harness;
};

TEST_F(SdlAudioMixerTest, VoicesPlayStopAndEndOnTheDummyDevice) {
    // One channel is requested, so the second voice below needs more than the mixer started with.
    auto mixer = engine::CreateSdlAudioMixer(1);
    ASSERT_NE(mixer, nullptr);
    auto* hum = engine::Resources::Load<engine::AudioClip>("Sounds/Hum");
    ASSERT_NE(hum, nullptr);
    const engine::VoiceId first = mixer->Play(*hum, false, 0.5f);
    const engine::VoiceId second = mixer->Play(*hum, true, 1.0f);  // more voices than channels: it makes room
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_TRUE(mixer->IsPlaying(first));
    EXPECT_TRUE(mixer->IsPlaying(second));
    // Changing and stopping the first voice must leave the second alone, which shows that ids lead
    // to the right channel.
    mixer->SetVolume(first, 0.1f);
    mixer->Stop(first);
    EXPECT_FALSE(mixer->IsPlaying(first));
    EXPECT_TRUE(mixer->IsPlaying(second));
    mixer->StopAll();
    EXPECT_FALSE(mixer->IsPlaying(second));
    // 0 is what Play returns when nothing starts, so it must never count as playing.
    EXPECT_FALSE(mixer->IsPlaying(0));
}

TEST_F(SdlAudioMixerTest, AnAudioSourcePlaysThroughTheInstalledMixer) {
    auto mixer = engine::CreateSdlAudioMixer();
    ASSERT_NE(mixer, nullptr);
    // The module takes ownership; the local pointer is null from here on.
    engine::SoundModule::Find()->SetMixer(std::move(mixer));
    auto* source = harness->Find("Speaker")->GetComponent<engine::AudioSource>();
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    engine::SoundModule::Find()->SetMixer(nullptr);  // closes the device before the next test
}

TEST_F(SdlAudioMixerTest, AClipThatCannotBeDecodedIsReportedOnceAndPlaysNothing) {
    auto mixer = engine::CreateSdlAudioMixer();
    ASSERT_NE(mixer, nullptr);
    auto* fake = engine::Resources::Load<engine::AudioClip>("Sounds/Fake");
    ASSERT_NE(fake, nullptr);
    harness->Logs().Expect("audio: cannot decode");
    EXPECT_EQ(mixer->Play(*fake, false, 1), 0u);
    EXPECT_EQ(mixer->Play(*fake, false, 1), 0u);
    // Two failed plays give one message, so a sound that is asked for again and again does not
    // fill the log.
    EXPECT_EQ(harness->Logs().Count("audio: cannot decode"), 1);
    auto* empty = engine::Resources::Load<engine::AudioClip>("Sounds/Empty");
    ASSERT_NE(empty, nullptr);
    // An empty clip also gives 0, but no expectation is registered because no message belongs to
    // it.
    EXPECT_EQ(mixer->Play(*empty, false, 1), 0u) << "no samples: nothing plays, nothing to report";
}

}  // namespace
#endif
