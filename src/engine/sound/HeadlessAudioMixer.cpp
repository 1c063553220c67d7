/*
 * Simulates playback by comparing a clock with each voice's start time and length, so no voice is
 * ever updated as time passes. Stop and StopAll only mark voices; Play removes the ended ones
 * before it adds a new one. Pointers from GetPlaying therefore hold only until the next Play.
 */
#include "engine/sound/HeadlessAudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/sound/AudioClip.h"

namespace engine {

HeadlessAudioMixer::HeadlessAudioMixer(std::function<double()> clock) : m_Clock(std::move(clock)) {
    // Without a runtime the default clock stands at 0, so voices with a length do not run out.
    if (!m_Clock) m_Clock = [] { return Runtime::Exists() ? Runtime::Current().GetTime().unscaledTime : 0.0; };
    m_Voices.reserve(32);
}

VoiceId HeadlessAudioMixer::Play(const AudioClip& clip, bool loop, float volume) {
    Prune();
    Voice voice;
    voice.id = m_NextId++;
    voice.clip = clip.GetName();
    voice.length = clip.GetLength();
    voice.startedAt = m_Clock();
    voice.volume = std::clamp(volume, 0.0f, 1.0f);
    // A clip without length never loops: it would count as playing forever, and SetLoop divides by
    // the length.
    voice.loop = loop && voice.length > 0;
    m_Voices.push_back(std::move(voice));
    ++m_Started;
    return m_Voices.back().id;
}

const HeadlessAudioMixer::Voice* HeadlessAudioMixer::Find(VoiceId voice) const {
    for (const Voice& v : m_Voices) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

bool HeadlessAudioMixer::Playing(const Voice& voice) const {
    if (voice.stopped) return false;
    if (voice.loop) return true;
    // NOTE: a small slack so that a clip of n frames' length ends in the frame its time is up.
    return m_Clock() < voice.startedAt + static_cast<double>(voice.length) - 1e-6;
}

void HeadlessAudioMixer::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) v->stopped = true;
}

void HeadlessAudioMixer::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void HeadlessAudioMixer::SetLoop(VoiceId voice, bool loop) {
    Voice* v = Find(voice);
    // A voice that has ended stays ended; turning its loop on would otherwise revive it.
    if (!v || !Playing(*v) || v->loop == loop || v->length <= 0) return;
    if (loop) {
        v->loop = true;
        return;
    }
    // Ends at the end of the pass it is in: as if this pass had been started alone.
    const double played = m_Clock() - v->startedAt;
    // For a 2 s clip started at 10 and a clock at 15, 5 s are played, two full passes; the start
    // moves to 14 and the voice ends at 16.
    v->startedAt += std::floor(played / v->length) * v->length;
    v->loop = false;
}

bool HeadlessAudioMixer::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && Playing(*v);
}

void HeadlessAudioMixer::StopAll() {
    for (Voice& v : m_Voices) v.stopped = true;
}

std::vector<const HeadlessAudioMixer::Voice*> HeadlessAudioMixer::GetPlaying() const {
    std::vector<const Voice*> out;
    for (const Voice& v : m_Voices) {
        if (Playing(v)) out.push_back(&v);
    }
    return out;
}

void HeadlessAudioMixer::Prune() {
    std::erase_if(m_Voices, [this](const Voice& v) { return !Playing(v); });
}

}  // namespace engine
