/*
 * Plays sounds for one object through the audio manager and keeps a record, by clip name, of the
 * loops it started. Immediate and delayed plays both end in playSound, which makes the record; the
 * stop methods and OnDisable use it to find what to stop.
 */
#include "audio/LMAudioCtrl.h"

#include "audio/NBAudioManager.h"
#include "engine/core/Resources.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/LMConfig.h"

namespace Lumo {

engine::AudioClip* LMAudioCtrl::LoadSoundID(std::string_view audioID) {
    // Root path and id are joined with nothing between them, so any separator must be part of one
    // of the two.
    std::string path = LMConfig::AudioRootPath();
    path += audioID;
    return engine::Resources::Load<engine::AudioClip>(path);
}

void LMAudioCtrl::playSound(engine::AudioClip* clip, bool loop) {
    if (!clip) return;
    // Only loops are recorded and checked; one-shots of the same clip may overlap.
    if (loop && m_sounds.contains(clip->GetName())) return;
    if (Nimbo::NBAudioManager* audio = Nimbo::NBAudioManager::SP()) audio->PlaySound(clip, loop);
    if (loop) m_sounds.emplace(clip->GetName(), engine::Ref<engine::AudioClip>(clip));
}

void LMAudioCtrl::PlaySFX(std::string_view audioID) { playSound(LoadSoundID(audioID), false); }

void LMAudioCtrl::PlayLoopSFX(std::string_view audioID) { playSound(LoadSoundID(audioID), true); }

void LMAudioCtrl::StopLoopSFX(std::string_view audioID) {
    const auto found = m_sounds.find(audioID);
    if (found == m_sounds.end()) return;
    // The stop comes before the erase because the clip is read from the entry.
    if (Nimbo::NBAudioManager* audio = Nimbo::NBAudioManager::SP()) audio->StopSound(found->second.Get());
    m_sounds.erase(found);
}

void LMAudioCtrl::PlaySound(engine::AudioClip* clip) { playSound(clip, false); }

void LMAudioCtrl::PlayLoopSound(engine::AudioClip* clip) { playSound(clip, true); }

void LMAudioCtrl::StopLoopSound(engine::AudioClip* clip) {
    if (clip) StopLoopSFX(clip->GetName());
}

engine::RoutineHandle LMAudioCtrl::PlaySFXFSMAction(std::string_view audioID, float delayTime, bool loop) {
    return PlaySoundFSMAction(LoadSoundID(audioID), delayTime, loop);
}

engine::RoutineHandle LMAudioCtrl::PlaySoundFSMAction(engine::AudioClip* clip, float delayTime, bool loop) {
    if (!clip) return {};
    // Zero and negative delays play at once; 0.5 starts a routine that waits half a second.
    if (delayTime <= kNoDelay) {
        playSound(clip, loop);
        return {};
    }
    return StartRoutine(PlayLater(engine::Ref<engine::AudioClip>(clip), delayTime, loop));
}

// The parameters are taken by value because the routine outlives the call that started it. The
// clip is resolved and the loop record checked only after the wait, so two delayed loops of one
// name start once.
engine::Routine LMAudioCtrl::PlayLater(engine::Ref<engine::AudioClip> clip, float delayTime, bool loop) {
    co_yield engine::WaitForSeconds(delayTime);
    playSound(clip.Get(), loop);
}

void LMAudioCtrl::OnDisable() {
    // Waiting plays are dropped first, so that none can add a loop after the record is cleared.
    StopAllRoutines();
    if (Nimbo::NBAudioManager* audio = Nimbo::NBAudioManager::SP()) {
        for (const auto& [name, clip] : m_sounds) audio->StopSound(clip.Get());
    }
    m_sounds.clear();
}

void LMAudioCtrl::Register() { engine::TypeRegistry::Get().Component<LMAudioCtrl>("LMAudioCtrl"); }

}  // namespace Lumo
