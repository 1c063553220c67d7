/*
 * Wraps one audio source for the manager. Init attaches a clip, Play starts it, IsDelete tells the
 * sweep when it is over, and Release returns the object to its empty state for another Init. Calls
 * made without a source do nothing or give an empty result.
 */
#include "audio/NBBaseAudio.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"

namespace Nimbo {

void NBBaseAudio::Init(engine::GameObject& audioRoot, const std::string& file, bool loop) {
    engine::AudioClip* clip = file.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(file);
    m_asset = engine::Ref<engine::AudioClip>(clip);
    m_file = file;
    Setup(audioRoot, clip, loop);
}

void NBBaseAudio::Init(engine::GameObject& audioRoot, const engine::AudioClip* clip, bool loop) {
    m_asset.Reset();
    m_file.clear();
    // NOTE: clips are shared, read-only resources; the source only plays it.
    Setup(audioRoot, const_cast<engine::AudioClip*>(clip), loop);
}

void NBBaseAudio::Setup(engine::GameObject& audioRoot, engine::AudioClip* clip, bool loop) {
    engine::AudioSource* source = m_AudioSource.Get();
    // A new source is added on first use, after Release, or when the old one is gone; the music
    // channel otherwise keeps its source when the piece changes.
    if (!source) {
        source = &audioRoot.AddComponent<engine::AudioSource>();
        m_AudioSource = engine::Ref<engine::AudioSource>(source);
    }
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    source->SetLoop(loop);
    m_name = clip ? clip->GetName() : std::string();
    m_Loop = loop;
    // A mark left from earlier use would make the next sweep remove a loop that has just started.
    m_isDelete = false;
}

void NBBaseAudio::Play() {
    if (engine::AudioSource* source = m_AudioSource.Get()) source->Play();
}

void NBBaseAudio::Stop() {
    if (engine::AudioSource* source = m_AudioSource.Get()) source->Stop();
}

bool NBBaseAudio::IsPlaying() const {
    const engine::AudioSource* source = m_AudioSource.Get();
    return source && !source->IsDestroying() && source->IsPlaying();
}

// A marked loop goes even while it plays; a mark on a one-shot has no effect, and it goes once it
// no longer plays.
bool NBBaseAudio::IsDelete() const { return (m_Loop && m_isDelete) || !IsPlaying(); }

float NBBaseAudio::GetVolume() const {
    const engine::AudioSource* source = m_AudioSource.Get();
    return source ? source->GetVolume() : 0.0f;
}

void NBBaseAudio::SetVolume(float volume) {
    if (engine::AudioSource* source = m_AudioSource.Get()) source->SetVolume(volume);
}

engine::AudioClip* NBBaseAudio::GetClip() const {
    const engine::AudioSource* source = m_AudioSource.Get();
    return source ? source->GetClip() : nullptr;
}

float NBBaseAudio::GetLength() const {
    const engine::AudioClip* clip = GetClip();
    return clip ? clip->GetLength() : 0.0f;
}

void NBBaseAudio::Release() {
    if (engine::AudioSource* source = m_AudioSource.Get()) {
        source->Stop();
        engine::Object::Destroy(source);
    }
    // Forgetting the source makes the next Setup add a fresh one instead of reusing the one being
    // destroyed.
    m_AudioSource.Reset();
    m_asset.Reset();
    m_file.clear();
    m_name.clear();
    m_Loop = false;
    m_isDelete = false;
    Next = nullptr;
    Prev = nullptr;
}

}  // namespace Nimbo
