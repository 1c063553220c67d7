/*
 * Plays a clip as one voice on the sound module's current mixer. The voice id counts only together
 * with the mixer generation stored at Play, so Stop, IsPlaying and the setters reach the mixer
 * through LiveMixer. Loop and volume are kept in the source first, so they apply to a running
 * voice at once and to the next Play too.
 */
#include "engine/sound/AudioSource.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sound/SoundModule.h"

namespace engine {

AudioSource::~AudioSource() { Stop(); }

// Null once the module is gone or its mixer was replaced: a new mixer may number its voices from 1
// again, so an old id could hit another source's sound.
IAudioMixer* AudioSource::LiveMixer() const {
    SoundModule* module = SoundModule::Find();
    if (!module || module->GetMixerGeneration() != m_MixerGeneration) return nullptr;
    return &module->GetMixer();
}

void AudioSource::SetClip(AudioClip* clip) {
    // Setting the same clip again leaves its voice playing.
    if (clip == m_Clip.Get()) return;
    Stop();
    m_Clip = Ref<AudioClip>(clip);
}

void AudioSource::SetLoop(bool loop) {
    m_Loop = loop;
    if (IAudioMixer* mixer = LiveMixer(); mixer && m_Voice) mixer->SetLoop(m_Voice, loop);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    if (IAudioMixer* mixer = LiveMixer(); mixer && m_Voice) mixer->SetVolume(m_Voice, m_Volume);
}

void AudioSource::Play() {
    Stop();
    const AudioClip* clip = m_Clip.Get();
    SoundModule* module = SoundModule::Find();
    if (!clip || !module) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning(Str("AudioSource on '", GetGameObject().GetName(), "': a disabled source cannot play"));
        return;
    }
    m_MixerGeneration = module->GetMixerGeneration();
    m_Voice = module->GetMixer().Play(*clip, m_Loop, m_Volume);
}

void AudioSource::Stop() {
    if (IAudioMixer* mixer = LiveMixer(); mixer && m_Voice) mixer->Stop(m_Voice);
    m_Voice = 0;
}

bool AudioSource::IsPlaying() const {
    const IAudioMixer* mixer = LiveMixer();
    return mixer && m_Voice && mixer->IsPlaying(m_Voice);
}

void AudioSource::OnEnable() {
    if (m_PlayOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
