#pragma once
#include "engine/fsm/FsmStateAction.h"

namespace Qiro {

// Stops the looping sound `audioID` that the machine's object started through its
// LMAudioCtrl (added when missing). It never finishes: the state waits for an event.
class QStopLoopAudio final : public engine::FsmStateAction {
public:
    engine::FsmString audioID;

    void OnEnter() override;
};

// Asks for a music cut: posts "E_CutBgMusic" with `targetBgm`, `isLoop` and `nextBgm`;
// finishes.
class QCutMusic final : public engine::FsmStateAction {
public:
    engine::FsmString targetBgm;
    engine::FsmBool isLoop = false;
    engine::FsmString nextBgm;

    void OnEnter() override;
};

// Registers the actions above by their names.
void RegisterQAudioActions();

}  // namespace Qiro
