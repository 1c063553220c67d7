/*
 * Runs the music channel and the list of sounds on the audio root. StartSound takes a node, sets
 * it up, plays it and links it at the head of the list; a looping one is also recorded by name.
 * Stopping a loop drops the record and marks the node, and the next Update unlinks, releases and
 * recycles it. The music has a node of its own, outside the list, which is reused from one piece
 * to the next.
 */
#include "audio/NBAudioManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sound/AudioClip.h"
#include "framework/SharedInstances.h"

namespace Nimbo {
namespace {

// Space reserved up front, not a limit: the containers grow beyond 16. Growth leaves the raw node
// pointers valid, since m_nodes holds each node through a unique_ptr.
constexpr std::size_t kSoundCapacity = 16;

std::unique_ptr<NBAudioManager>& Instance() {
    static std::unique_ptr<NBAudioManager> manager;
    return manager;
}

// Gives GetNowBgMusicName something lasting to refer to when there is no clip.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// Percent to source volume: 100 gives 1.0, 50 gives 0.5. Nothing is clamped here.
float Fraction(int percent) { return static_cast<float>(percent) * 0.01f; }

}  // namespace

NBAudioManager::NBAudioManager(engine::GameObject& audioRoot) : m_audioRoot(&audioRoot) {
    m_soundDic.reserve(kSoundCapacity);
    m_nodes.reserve(kSoundCapacity);
    m_free.reserve(kSoundCapacity);
}

NBAudioManager::~NBAudioManager() = default;

NBAudioManager& NBAudioManager::Create(engine::GameObject& audioRoot) {
    if (NBAudioManager* existing = Instance().get()) {
        engine::Log::Error("NBAudioManager: the audio manager exists already; it is created once, by the director");
        return *existing;
    }
    Instance().reset(new NBAudioManager(audioRoot));
    // After this reset runs, SP returns nullptr again, so callers have to check it.
    SharedInstances::Register([] { Instance().reset(); });
    return *Instance();
}

NBAudioManager* NBAudioManager::SP() { return Instance().get(); }

// For "Room/Knock" the slash is at 4 and the result is "Knock". The result is a view into `file`
// and must not outlive it.
std::string_view NBAudioManager::NameOfPath(std::string_view file) {
    const std::size_t slash = file.rfind('/');
    return slash == std::string_view::npos ? file : file.substr(slash + 1);
}

void NBAudioManager::PlayMusic(const std::string& file, bool isLoop) {
    if (file.empty()) return;
    // Only the path is compared, so asking for the same file with another `isLoop` changes
    // nothing.
    if (m_music && m_music->File() == file) return;
    engine::GameObject* root = m_audioRoot.Get();
    if (!root) {
        engine::Log::Error(engine::Str("NBAudioManager: the audio root is gone; the music '", file, "' is not played"));
        return;
    }
    if (!m_music) m_music = std::make_unique<NBBaseAudio>();
    m_music->Init(*root, file, isLoop);
    m_music->SetVolume(Fraction(m_musicVolume));
    m_music->Play();
}

float NBAudioManager::GetMusicLength() const { return m_music ? m_music->GetLength() : 0.0f; }

const std::string& NBAudioManager::GetNowBgMusicName() const {
    const engine::AudioClip* clip = m_music ? m_music->GetClip() : nullptr;
    return clip ? clip->GetName() : Empty();
}

template <class Init>
void NBAudioManager::StartSound(std::string_view name, bool loop, Init&& init) {
    // A loop is started even at volume 0, because SetSoundVolume can make it audible later; a
    // one-shot keeps its starting volume and would stay silent to its end.
    if (loop) {
        if (m_soundDic.find(name) != m_soundDic.end()) return;
    } else if (m_soundVolume == 0) {
        return;
    }
    // Checked before TakeNode, so that a failed start does not leave a node that is neither linked
    // nor free.
    engine::GameObject* root = m_audioRoot.Get();
    if (!root) {
        engine::Log::Error(engine::Str("NBAudioManager: the audio root is gone; the sound '", name, "' is not played"));
        return;
    }
    NBBaseAudio& sound = TakeNode();
    // `init` has to come first: it provides the audio source that the volume and Play act on.
    init(sound, *root);
    if (loop) m_soundDic.emplace(std::string(name), &sound);
    sound.SetVolume(Fraction(m_soundVolume));
    sound.Play();
    PushFront(sound);
}

void NBAudioManager::PlaySound(const std::string& file, bool loop) {
    if (file.empty()) return;
    StartSound(NameOfPath(file), loop, [&](NBBaseAudio& sound, engine::GameObject& root) { sound.Init(root, file, loop); });
}

void NBAudioManager::PlaySound(const engine::AudioClip* clip, bool loop) {
    if (!clip) return;
    StartSound(clip->GetName(), loop, [&](NBBaseAudio& sound, engine::GameObject& root) { sound.Init(root, clip, loop); });
}

void NBAudioManager::StopLooping(std::string_view name) {
    const auto found = m_soundDic.find(name);
    if (found == m_soundDic.end()) return;
    // The record goes at once while the node stays linked until the sweep, so the same name can
    // start again in the same frame on another node.
    found->second->Stop();
    found->second->MarkDelete();
    m_soundDic.erase(found);
}

void NBAudioManager::StopSound(const std::string& file) { StopLooping(NameOfPath(file)); }

void NBAudioManager::StopSound(const engine::AudioClip* clip) {
    if (clip) StopLooping(clip->GetName());
}

void NBAudioManager::StopAllSound() {
    for (auto& [name, sound] : m_soundDic) {
        sound->Stop();
        sound->MarkDelete();
    }
    m_soundDic.clear();
}

void NBAudioManager::SetMusicVolume(int volume) {
    if (volume == m_musicVolume) return;
    m_musicVolume = volume;
    if (m_music) m_music->SetVolume(Fraction(volume));
}

void NBAudioManager::SetSoundVolume(int volume) {
    if (volume == m_soundVolume) return;
    m_soundVolume = volume;
    for (auto& [name, sound] : m_soundDic) sound->SetVolume(Fraction(volume));
}

void NBAudioManager::Update() {
    for (NBBaseAudio* sound = m_lists; sound;) {
        // Read ahead, because Unlink and Release clear the links.
        NBBaseAudio* next = sound->Next;
        if (sound->IsDelete()) {
            // A looping sound that ended without a stop (its source went away, or it has no
            // clip) is still recorded under its name: forget it, so that it can start again.
            if (sound->IsLoop()) std::erase_if(m_soundDic, [sound](const auto& entry) { return entry.second == sound; });
            // Unlink must precede Release. With its links already cleared, the node would look
            // like a lone head, and unlinking it would set m_lists to null and lose the other
            // sounds.
            Unlink(*sound);
            sound->Release();
            m_free.push_back(sound);
        }
        sound = next;
    }
}

std::size_t NBAudioManager::GetSoundCount() const {
    std::size_t count = 0;
    for (const NBBaseAudio* sound = m_lists; sound; sound = sound->Next) ++count;
    return count;
}

const NBBaseAudio* NBAudioManager::FindLoopingSound(std::string_view name) const {
    const auto found = m_soundDic.find(name);
    return found == m_soundDic.end() ? nullptr : found->second;
}

// The node returned is in neither the list nor m_free; the caller must link it.
NBBaseAudio& NBAudioManager::TakeNode() {
    if (!m_free.empty()) {
        NBBaseAudio* node = m_free.back();
        m_free.pop_back();
        return *node;
    }
    m_nodes.push_back(std::make_unique<NBBaseAudio>());
    return *m_nodes.back();
}

void NBAudioManager::PushFront(NBBaseAudio& sound) {
    sound.Prev = nullptr;
    sound.Next = m_lists;
    if (m_lists) m_lists->Prev = &sound;
    m_lists = &sound;
}

void NBAudioManager::Unlink(NBBaseAudio& sound) {
    // No predecessor means the node is the head, so the head moves on instead.
    if (sound.Prev) {
        sound.Prev->Next = sound.Next;
    } else {
        m_lists = sound.Next;
    }
    if (sound.Next) sound.Next->Prev = sound.Prev;
    sound.Next = nullptr;
    sound.Prev = nullptr;
}

}  // namespace Nimbo
