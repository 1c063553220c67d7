#pragma once
#include "engine/sound/AudioMixer.h"

namespace engine {

// Plays sounds through the page's WebAudio context: each clip's file is decoded once by
// the browser (WAV and Ogg Vorbis alike), each voice is a buffer source through its own
// gain. Browsers let a page make sound only after the user's first tap or key: until
// then the context waits, a looping voice (music) starts when it runs and a one-shot
// voice is dropped, so no burst of old sounds plays at the first tap. Where the browser
// gives no audio at all, every voice is silent and ends at once; nothing is an error.
// Voice state lives on the page's side; this object only numbers the voices.
class WebAudioMixer final : public IAudioMixer {
public:
    WebAudioMixer();
    ~WebAudioMixer() override;
    WebAudioMixer(const WebAudioMixer&) = delete;
    WebAudioMixer& operator=(const WebAudioMixer&) = delete;

    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override;

private:
    VoiceId m_NextVoice = 1;
};

}  // namespace engine
