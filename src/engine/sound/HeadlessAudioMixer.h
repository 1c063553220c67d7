#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/sound/AudioMixer.h"

namespace engine {

// A mixer without a sound device: a voice plays for its clip's length on a clock (the
// runtime's unscaled game time, so not slowed by the time scale), or forever while it
// loops. Nothing is heard; tests read what plays and how loud.
class HeadlessAudioMixer final : public IAudioMixer {
public:
    struct Voice {
        VoiceId id = 0;
        std::string clip;  // the clip's name
        float length = 0;
        double startedAt = 0;
        float volume = 1;
        bool loop = false;
        bool stopped = false;
    };

    // The clock in seconds; by default the runtime's unscaled time.
    explicit HeadlessAudioMixer(std::function<double()> clock = {});

    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override;

    // The voices still playing, oldest first.
    std::vector<const Voice*> GetPlaying() const;
    // Every voice started so far.
    std::size_t GetStartedCount() const { return m_Started; }

private:
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice) { return const_cast<Voice*>(static_cast<const HeadlessAudioMixer*>(this)->Find(voice)); }
    bool Playing(const Voice& voice) const;
    void Prune();

    std::function<double()> m_Clock;
    std::vector<Voice> m_Voices;
    VoiceId m_NextId = 1;
    std::size_t m_Started = 0;
};

}  // namespace engine
