#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "audio/NBBaseAudio.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace Nimbo {

// The game's sound: one music channel and any number of sounds, all played by audio
// sources on one object (the audio root, the director's "NBDirectorGo"). It plays and
// switches the music, plays one-shot and looping sounds, keeps the looping ones by name
// so that they can be stopped, applies the music and sound volumes (percent), and every
// frame (Update, from the director's pump) removes the sounds that have ended.
//
// It stores no settings: the game sets the volumes. One-shot sounds cannot be stopped;
// a one-shot asked for while the sound volume is 0 is not created at all.
// Main thread only.
class NBAudioManager {
public:
    static constexpr int kDefaultVolume = 100;

    ~NBAudioManager();
    NBAudioManager(const NBAudioManager&) = delete;
    NBAudioManager& operator=(const NBAudioManager&) = delete;

    // Creates the manager with the object its audio sources go on; the director does it
    // once at start-up. A second call is a diagnostic and returns the existing manager.
    // The manager lives until the runtime is torn down.
    static NBAudioManager& Create(engine::GameObject& audioRoot);
    // The manager, or nullptr before Create (or when the audio layer is not installed).
    static NBAudioManager* SP();

    // Plays the music at the resource path `file`, or switches to it. The same file as
    // the one on the channel keeps playing and is not restarted; "" does nothing.
    void PlayMusic(const std::string& file, bool isLoop);
    // The music clip's length in seconds; 0 without music or clip.
    float GetMusicLength() const;
    // The music clip's name; "" without music or clip.
    const std::string& GetNowBgMusicName() const;

    // Plays a sound by resource path, named by the part of the path after its last "/".
    // A looping sound of a name that is playing already is not started again.
    void PlaySound(const std::string& file, bool loop);
    // The same with a clip, named by the clip; nullptr does nothing.
    void PlaySound(const engine::AudioClip* clip, bool loop);
    // Stops the looping sound recorded under the name (the part of `file` after its last
    // "/", or the clip's name), however it was started; any other name does nothing.
    void StopSound(const std::string& file);
    void StopSound(const engine::AudioClip* clip);
    void StopAllSound();

    // Volumes in percent (100 after creation). Setting the music volume changes the
    // music at once; setting the sound volume changes the looping sounds (one-shots keep
    // the volume they started with).
    int GetMusicVolume() const { return m_musicVolume; }
    void SetMusicVolume(int volume);
    int GetSoundVolume() const { return m_soundVolume; }
    void SetSoundVolume(int volume);

    engine::GameObject* AudioRoot() const { return m_audioRoot.Get(); }

    // The per-frame sweep: unlinks every finished sound (a looping one marked deleted, or
    // any that is not playing), stops and destroys its source. Never touches the music.
    void Update();

    // Inspection, for tests and tools.
    const NBBaseAudio* GetMusic() const { return m_music.get(); }
    // Head of the list of sounds, newest first.
    const NBBaseAudio* GetSoundList() const { return m_lists; }
    std::size_t GetSoundCount() const;
    // The looping sound recorded under `name`, or nullptr.
    const NBBaseAudio* FindLoopingSound(std::string_view name) const;
    std::size_t GetLoopingSoundCount() const { return m_soundDic.size(); }

private:
    explicit NBAudioManager(engine::GameObject& audioRoot);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using SoundMap = std::unordered_map<std::string, NBBaseAudio*, NameHash, std::equal_to<>>;

    // Starts a sound of `name`, set up by `init`, unless a looping one of that name plays
    // already or a one-shot would be silent.
    template <class Init>
    void StartSound(std::string_view name, bool loop, Init&& init);
    void StopLooping(std::string_view name);
    NBBaseAudio& TakeNode();
    void PushFront(NBBaseAudio& sound);
    void Unlink(NBBaseAudio& sound);
    static std::string_view NameOfPath(std::string_view file);

    std::unique_ptr<NBBaseAudio> m_music;
    SoundMap m_soundDic;
    engine::Ref<engine::GameObject> m_audioRoot;
    int m_musicVolume = kDefaultVolume;
    int m_soundVolume = kDefaultVolume;
    NBBaseAudio* m_lists = nullptr;
    // NOTE: every node is either linked from m_lists or in m_free; m_soundDic points only
    // at linked nodes.
    std::vector<std::unique_ptr<NBBaseAudio>> m_nodes;
    std::vector<NBBaseAudio*> m_free;
};

}  // namespace Nimbo
