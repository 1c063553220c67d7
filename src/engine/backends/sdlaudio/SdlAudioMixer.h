#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/sound/AudioMixer.h"

struct Mix_Chunk;

namespace engine {

// Plays sounds through SDL_mixer: each voice is a mixer channel, each clip is decoded
// once (from its file, on first play) and kept until the mixer closes.
// It deliberately cannot change whether a playing voice loops (SDL_mixer fixes that when
// a channel starts): SetLoop takes effect at the voice's next Play.
class SdlAudioMixer final : public IAudioMixer {
public:
    ~SdlAudioMixer() override;
    SdlAudioMixer(const SdlAudioMixer&) = delete;
    SdlAudioMixer& operator=(const SdlAudioMixer&) = delete;

    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override;

private:
    friend std::unique_ptr<IAudioMixer> CreateSdlAudioMixer(int channels);
    explicit SdlAudioMixer(int channels);
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(VoiceId voice) const;

    std::unordered_map<int, Mix_Chunk*> m_Chunks;  // by clip instance id; nullptr: could not be decoded
    std::vector<VoiceId> m_ChannelVoice;           // the voice each channel last started
    VoiceId m_NextVoice = 1;
};

// Opens the audio device (SDL_AUDIODRIVER chooses the driver; "dummy" plays into nothing)
// and returns a mixer on it, or nullptr with one warning when there is no device: the
// game then plays in silence.
std::unique_ptr<IAudioMixer> CreateSdlAudioMixer(int channels = 32);

}  // namespace engine
