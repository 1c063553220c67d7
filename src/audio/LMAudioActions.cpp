/*
 * Lets state machines play and stop sounds, named by sound id or given as a clip. The play actions
 * go through the LMAudioCtrl on the machine's object and keep a reference to it and the handle of
 * a delayed start, both of which OnExit needs to undo a looping sound. The stop actions skip that
 * component and ask the audio manager directly. Clip lookups go through two helpers that report a
 * bad parameter together with the state, machine and object it came from.
 */
#include "audio/LMAudioActions.h"

#include "audio/NBAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmState.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/sound/AudioClip.h"
#include "framework/Utils.h"

namespace Lumo {
namespace {

// Where a sound action runs, for its diagnostics.
std::string Where(const engine::FsmStateAction& action, std::string_view type) {
    return engine::Str(type, " in state '", action.GetState().GetName(), "' of state machine '", action.GetFsm().GetName(),
                       "' on '", action.GetOwner().GetName(), "'");
}

// The clip of a sound id; a missing one is reported with the action's place (the resource
// lookup has named the path already).
engine::AudioClip* SoundOf(const engine::FsmStateAction& action, std::string_view type, std::string_view audioID) {
    engine::AudioClip* clip = LMAudioCtrl::LoadSoundID(audioID);
    if (!clip) engine::Log::Warning(engine::Str(Where(action, type), ": no clip for the sound id '", audioID, "'"));
    return clip;
}

// A clip parameter; an object that is not a clip is reported, none is not.
engine::AudioClip* ClipOf(const engine::FsmStateAction& action, std::string_view type, const engine::FsmObject& param) {
    // An unset parameter gives a null object, which stays silent here; the warning needs an object
    // whose cast failed.
    engine::Object* object = param.Get();
    auto* clip = dynamic_cast<engine::AudioClip*>(object);
    if (object && !clip) engine::Log::Warning(engine::Str(Where(action, type), ": '", object->GetName(), "' is not a sound clip"));
    return clip;
}

// Leaving the state: a looping sound with stop-on-exit stops, and its delayed start (if
// it has not started yet) is cancelled.
void StopOnExit(engine::Ref<LMAudioCtrl>& ctrlRef, engine::RoutineHandle& pending, engine::AudioClip* clip,
                std::string_view audioID) {
    // If the component is gone there is nothing left to stop, and only the handle is cleared. A
    // waiting start is cancelled first, since otherwise it would begin the loop after the state
    // was left.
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
    // A missing clip is passed on as nullptr, for which the component returns an empty handle, so
    // the action still finishes. The handle is stored before Finish, ready for OnExit.
    m_Pending = ctrl.PlaySoundFSMAction(SoundOf(*this, "LMAudioIDPlay", audioID.GetValue()), delayTime.GetValue(),
                                        isLoop.GetValue());
    Finish();
}

void LMAudioIDPlay::OnExit() {
    if (isLoop.GetValue() && stopOnExit.GetValue()) StopOnExit(m_Ctrl, m_Pending, nullptr, audioID.GetValue());
    // For a one-shot this only forgets the handle; the routine stays with the component and still
    // plays when its delay is over.
    m_Pending = {};
}

void LMAudioPlay::OnEnter() {
    LMAudioCtrl& ctrl = Qiro::Utils::AddMissComponment<LMAudioCtrl>(GetOwner());
    m_Ctrl = engine::Ref<LMAudioCtrl>(&ctrl);
    m_Pending = ctrl.PlaySoundFSMAction(ClipOf(*this, "LMAudioPlay", audioClip), delayTime.GetValue(), isLoop.GetValue());
    Finish();
}

void LMAudioPlay::OnExit() {
    // Cast directly instead of through ClipOf, because OnEnter has reported a wrong object
    // already. The null check below matters: StopOnExit treats a null clip as a request to stop by
    // id, and the id passed here is empty.
    auto* clip = dynamic_cast<engine::AudioClip*>(audioClip.Get());
    if (clip && isLoop.GetValue() && stopOnExit.GetValue()) StopOnExit(m_Ctrl, m_Pending, clip, {});
    m_Pending = {};
}

void LMAudioIDStop::OnEnter() {
    engine::AudioClip* clip = SoundOf(*this, "LMAudioIDStop", audioID.GetValue());
    if (!clip) return;
    // Without an audio manager nothing is stopped, but the action still finishes.
    if (Nimbo::NBAudioManager* audio = Nimbo::NBAudioManager::SP()) audio->StopSound(clip);
    Finish();
}

void LMAudioStop::OnEnter() {
    // ClipOf runs only when there is a manager, so a wrong object is reported only then. A null
    // clip is ignored by StopSound, and the action finishes in either case.
    if (Nimbo::NBAudioManager* audio = Nimbo::NBAudioManager::SP()) audio->StopSound(ClipOf(*this, "LMAudioStop", audioClip));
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
