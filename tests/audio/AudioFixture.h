#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioInstall.h"
#include "audio/NBAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/HeadlessAudioMixer.h"
#include "engine/sound/SoundModule.h"
#include "framework/FrameworkInstall.h"
#include "support/Harness.h"
#include "support/SoundFiles.h"
#include "support/TempFolder.h"

namespace audio_test {

// 8-bit mono at 1 kHz: `seconds` of silence in a few bytes.
inline std::string Clip(double seconds) { return testing_support::MakeWav(1000, 1, 8, static_cast<long>(seconds * 1000)); }

// The framework's fixture game with music "BG1" at its root, sounds under "Audio/" and a
// first scene of the test's own objects (beside a main camera), booted with the framework
// and the audio layer on a frame time of 1/8 s, so that every time in these tests is exact.
class AudioGame {
public:
    static constexpr float kFrame = 0.125f;

    // `objects`: object nodes of the scene, comma separated; `backgroundMusic`: LMConfig's
    // mBGMusic, which the launch plays.
    explicit AudioGame(const std::string& objects = {}, const std::string& backgroundMusic = "BG1", bool boot = true) {
        namespace fs = std::filesystem;
        fs::copy(testing_support::FixtureContent("framework-basic"), m_Content.Path(), fs::copy_options::recursive);
        m_Content.Write("LMConfig.json", R"({"type": "LMConfig", "m_AudioRootPath": "Audio/", "mBGMusic": ")" +
                                             backgroundMusic + "\"}");
        m_Content.Write("BG1.wav", Clip(4));
        m_Content.Write("Audio/BG2.wav", Clip(4));
        m_Content.Write("Audio/Cut.wav", Clip(3.5));
        m_Content.Write("Audio/Short.wav", Clip(2));
        m_Content.Write("Audio/Knock.wav", Clip(0.5));
        m_Content.Write("Audio/Hum.wav", Clip(1));
        m_Content.Write("Audio/Wind.wav", Clip(1));
        m_Content.Write("Audio/Room/Drip.wav", Clip(0.5));
        m_Content.Write("Other/Hum.wav", Clip(1));
        std::string scene = R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]})";
        if (!objects.empty()) scene += ", " + objects;
        m_Content.Write("Scenes/First.json", "{\"objects\": [" + scene + "]}");
        testing_support::HarnessOptions harness;
        harness.content = m_Content.Path();
        harness.boot = false;
        harness.frameTime = kFrame;
        harness.install = [](engine::Engine& engine) {
            Nimbo::InstallFramework(engine);
            Nimbo::InstallAudio(engine);
        };
        m_Harness = std::make_unique<testing_support::Harness>(std::move(harness));
        if (boot) Boot();
    }

    void Boot() {
        m_Harness->Boot();
        m_Harness->Step();
    }

    testing_support::Harness& Harness() { return *m_Harness; }
    Nimbo::NBAudioManager& Audio() { return *Nimbo::NBAudioManager::SP(); }
    static engine::HeadlessAudioMixer& Mixer() {
        return static_cast<engine::HeadlessAudioMixer&>(engine::SoundModule::Find()->GetMixer());
    }
    // Names of the clips playing, oldest first.
    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const auto* voice : Mixer().GetPlaying()) names.push_back(voice->clip);
        return names;
    }
    // The voice playing the clip, or nullptr; fails the test when more than one does.
    static const engine::HeadlessAudioMixer::Voice* Voice(const std::string& clip) {
        const engine::HeadlessAudioMixer::Voice* found = nullptr;
        for (const auto* voice : Mixer().GetPlaying()) {
            if (voice->clip != clip) continue;
            EXPECT_EQ(found, nullptr) << "two voices play " << clip;
            found = voice;
        }
        return found;
    }
    // The audio sources on the audio root.
    std::size_t SourceCount() {
        std::vector<engine::AudioSource*> sources;
        Audio().AudioRoot()->GetComponents(sources);
        std::size_t live = 0;
        for (auto* source : sources) live += source->IsDestroying() ? 0 : 1;
        return live;
    }

private:
    testing_support::TempFolder m_Content{"escape-audio"};
    std::unique_ptr<testing_support::Harness> m_Harness;
};

}  // namespace audio_test
