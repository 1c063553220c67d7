#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sound/AudioClip.h"

namespace Nimbo {

// Plays one clip of the scene through the audio manager, once or looping as the object's
// data says. Controls and animations call Play and Stop, directly or by the messages
// "Play" and "Stop". It holds no audio source of its own: the manager plays the clip,
// so the sound volume applies and a looping clip plays once however often Play is called.
class NBAudioSource : public engine::Component {
public:
    void Play();
    // Stops the clip if it loops; a one-shot cannot be stopped.
    void Stop();

    engine::AudioClip* GetAudioClip() const { return m_AudioClip.Get(); }
    void SetAudioClip(engine::AudioClip* clip) { m_AudioClip = engine::Ref<engine::AudioClip>(clip); }
    bool GetLoop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }

    static void Register();

private:
    engine::Ref<engine::AudioClip> m_AudioClip;
    bool m_Loop = false;
};

}  // namespace Nimbo
