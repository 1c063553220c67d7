#pragma once
#include <cstdint>

namespace engine {

class AudioClip;

// One sound started on a mixer; 0 is none. Ids are never reused.
using VoiceId = std::uint64_t;

// What plays sounds: the headless mixer keeps time on the virtual clock; the SDL one
// plays through SDL_mixer. Audio sources talk to the mixer of the sound module.
class IAudioMixer {
public:
    virtual ~IAudioMixer() = default;
    // Starts the clip from its beginning; volume 0..1.
    virtual VoiceId Play(const AudioClip& clip, bool loop, float volume) = 0;
    // Stopping a voice that has ended, or 0, does nothing.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // A looping voice told not to loop ends at the end of its current pass.
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void StopAll() = 0;
};

}  // namespace engine
