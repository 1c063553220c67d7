#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Nimbo {

// One sound of the audio manager, or its music channel: an audio source component on the
// manager's audio root, the clip it plays and where the clip came from. Sounds started
// through the manager are also links of its list of sounds (Next / Prev), which the
// manager's sweep walks; the music channel is never in that list.
//
// It does not decide when it ends: the manager stops it, marks it and releases it.
class NBBaseAudio {
public:
    NBBaseAudio() = default;
    NBBaseAudio(const NBBaseAudio&) = delete;
    NBBaseAudio& operator=(const NBBaseAudio&) = delete;

    // Sets the sound up to play the clip at the resource path `file` (a path that loads no
    // clip leaves it without one: it plays nothing, its name is "" and its length 0).
    // Reuses the audio source it has, else adds one to `audioRoot`. Does not play.
    void Init(engine::GameObject& audioRoot, const std::string& file, bool loop);
    // The same with a clip given directly; the file is then "".
    void Init(engine::GameObject& audioRoot, const engine::AudioClip* clip, bool loop);

    // Starts the clip from its beginning.
    void Play();
    void Stop();
    // A source that is being destroyed plays no more.
    bool IsPlaying() const;
    bool IsLoop() const { return m_Loop; }

    // Marks the sound for removal by the next sweep.
    void MarkDelete() { m_isDelete = true; }
    // Whether the sweep removes it: looping and marked, or not playing (a one-shot that
    // has ended, a sound without a clip, a stopped source).
    bool IsDelete() const;

    // The source's volume, 0..1; 0 without a source.
    float GetVolume() const;
    void SetVolume(float volume);

    // The path it was created from; "" when it was given a clip.
    const std::string& File() const { return m_file; }
    // The clip's name; "" without a clip.
    const std::string& Name() const { return m_name; }
    engine::AudioSource* GetAudioSource() const { return m_AudioSource.Get(); }
    engine::AudioClip* GetClip() const;
    // The clip's length in seconds; 0 without a source or a clip.
    float GetLength() const;

    // Stops and destroys the audio source and clears every reference and link, so that the
    // object can be set up again for another sound.
    void Release();

    // Links of the manager's list of sounds, newest first.
    NBBaseAudio* Next = nullptr;
    NBBaseAudio* Prev = nullptr;

private:
    void Setup(engine::GameObject& audioRoot, engine::AudioClip* clip, bool loop);

    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::AudioClip> m_asset;  // the clip loaded by path
    std::string m_file;
    std::string m_name;
    bool m_Loop = false;
    bool m_isDelete = false;
};

}  // namespace Nimbo
