#include "audio/LMAudioActions.h"

#include "audio/NBAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/sound/AudioClip.h"
#include "framework/Utils.h"

namespace Lumo {
namespace {

engine::AudioClip* ClipOf(const engine::FsmObject& param) { return dynamic_cast<engine::AudioClip*>(param.Get()); }

// Leaving the state: a looping sound with stop-on-exit stops, and its delayed start (if
// it has not started yet) is cancelled.
void StopOnExit(engine::Ref<LMAudioCtrl>& ctrlRef, engine::RoutineHandle& pending, engine::AudioClip* clip,
                std::string_view audioID) {
    if (LMAudioCtrl* ctrl = ctrlRef.Get()) {
        if (pending) ctrl->StopRoutine(pending);
        if (clip) {
            ctrl->StopLoopSound(clip);
        } else {
            ctrl->StopLoopSFX(audioID);
        }
    }
    pending = {};
}

}  // namespace

void LMAudioIDPlay::OnEnter() {
    LMAudioCtrl& ctrl = Qiro::Utils::AddMissComponment<LMAudioCtrl>(GetOwner());
    m_Ctrl = engine::Ref<LMAudioCtrl>(&ctrl);
    m_Pending = ctrl.PlaySFXFSMAction(audioID.GetValue(), delayTime.GetValue(), isLoop.GetValue());
    Finish();
}

void LMAudioIDPlay::OnExit() {
    if (isLoop.GetValue() && stopOnExit.GetValue()) StopOnExit(m_Ctrl, m_Pending, nullptr, audioID.GetValue());
    m_Pending = {};
}

void LMAudioPlay::OnEnter() {
    LMAudioCtrl& ctrl = Qiro::Utils::AddMissComponment<LMAudioCtrl>(GetOwner());
    m_Ctrl = engine::Ref<LMAudioCtrl>(&ctrl);
    m_Pending = ctrl.PlaySoundFSMAction(ClipOf(audioClip), delayTime.GetValue(), isLoop.GetValue());
    Finish();
}

void LMAudioPlay::OnExit() {
    engine::AudioClip* clip = ClipOf(audioClip);
    if (clip && isLoop.GetValue() && stopOnExit.GetValue()) StopOnExit(m_Ctrl, m_Pending, clip, {});
    m_Pending = {};
}

void LMAudioIDStop::OnEnter() {
    engine::AudioClip* clip = LMAudioCtrl::LoadSoundID(audioID.GetValue());
    if (!clip) return;
    if (Nimbo::NBAudioManager* audio = Nimbo::NBAudioManager::SP()) audio->StopSound(clip);
    Finish();
}

void LMAudioStop::OnEnter() {
    if (Nimbo::NBAudioManager* audio = Nimbo::NBAudioManager::SP()) audio->StopSound(ClipOf(audioClip));
    Finish();
}

void RegisterLMAudioActions() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Plain<LMAudioIDPlay>("LMAudioIDPlay")
        .Field("audioID", &LMAudioIDPlay::audioID)
        .Field("isLoop", &LMAudioIDPlay::isLoop)
        .Field("delayTime", &LMAudioIDPlay::delayTime)
        .Field("stopOnExit", &LMAudioIDPlay::stopOnExit);
    registry.Plain<LMAudioPlay>("LMAudioPlay")
        .Field("audioClip", &LMAudioPlay::audioClip)
        .Field("isLoop", &LMAudioPlay::isLoop)
        .Field("delayTime", &LMAudioPlay::delayTime)
        .Field("stopOnExit", &LMAudioPlay::stopOnExit);
    registry.Plain<LMAudioIDStop>("LMAudioIDStop").Field("audioID", &LMAudioIDStop::audioID);
    registry.Plain<LMAudioStop>("LMAudioStop").Field("audioClip", &LMAudioStop::audioClip);
}

}  // namespace Lumo
