#pragma once
#include "audio/LMAudioCtrl.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/fsm/FsmStateAction.h"

namespace Lumo {

// Plays sound id `audioID` through the machine's object's LMAudioCtrl (added when
// missing), after `delayTime` seconds, looping if `isLoop`; finishes at once. The delayed
// play happens also when the state is left meanwhile, except for a looping sound with
// `stopOnExit`, which leaving the state stops (or cancels before it started).
class LMAudioIDPlay final : public engine::FsmStateAction {
public:
    engine::FsmString audioID;
    engine::FsmBool isLoop = false;
    engine::FsmFloat delayTime = 0.0f;
    engine::FsmBool stopOnExit = false;

    void OnEnter() override;
    void OnExit() override;

private:
    engine::Ref<LMAudioCtrl> m_Ctrl;
    engine::RoutineHandle m_Pending;
};

// LMAudioIDPlay with a clip instead of a sound id.
class LMAudioPlay final : public engine::FsmStateAction {
public:
    engine::FsmObject audioClip;
    engine::FsmBool isLoop = false;
    engine::FsmFloat delayTime = 0.0f;
    engine::FsmBool stopOnExit = false;

    void OnEnter() override;
    void OnExit() override;

private:
    engine::Ref<LMAudioCtrl> m_Ctrl;
    engine::RoutineHandle m_Pending;
};

// Stops the looping sound of sound id `audioID` in the audio manager and finishes. When
// the id names no clip it does not finish, so that the state does not go on.
class LMAudioIDStop final : public engine::FsmStateAction {
public:
    engine::FsmString audioID;

    void OnEnter() override;
};

// Stops the looping clip `audioClip` in the audio manager; finishes.
class LMAudioStop final : public engine::FsmStateAction {
public:
    engine::FsmObject audioClip;

    void OnEnter() override;
};

// Registers the actions above by their names.
void RegisterLMAudioActions();

}  // namespace Lumo
