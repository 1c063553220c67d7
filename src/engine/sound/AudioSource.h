#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioMixer.h"

namespace engine {

// Plays one clip on the sound module's mixer: once or looping, at a volume. Playing again
// starts the clip over; disabling or destroying the source stops it; with playOnAwake it
// plays whenever it is enabled. A source without a clip plays nothing.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    AudioClip* GetClip() const { return m_Clip.Get(); }
    void SetClip(AudioClip* clip);
    bool GetLoop() const { return m_Loop; }
    void SetLoop(bool loop);
    // 0..1.
    float GetVolume() const { return m_Volume; }
    void SetVolume(float volume);
    bool GetPlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }

    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    IAudioMixer* LiveMixer() const;

    Ref<AudioClip> m_Clip;
    VoiceId m_Voice = 0;
    unsigned m_MixerGeneration = 0;
    float m_Volume = 1;
    bool m_Loop = false;
    bool m_PlayOnAwake = false;
};

}  // namespace engine
