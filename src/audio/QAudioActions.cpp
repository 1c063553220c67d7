/*
 * Gives state machines two more audio actions: one stops a loop through the object's LMAudioCtrl,
 * the other requests a music change by event and touches no audio itself.
 */
#include "audio/QAudioActions.h"

#include "audio/LMAudioCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "framework/Utils.h"

namespace Qiro {

// Works from that component's own record, so an id not recorded there stops nothing.
void QStopLoopAudio::OnEnter() { Utils::AddMissComponment<Lumo::LMAudioCtrl>(GetOwner()).StopLoopSFX(audioID.GetValue()); }

void QCutMusic::OnEnter() {
    // The arguments are positional: target, loop flag, next. Handlers depend on this order.
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_CutBgMusic,
                                             Nimbo::NBEventArgs{targetBgm.GetValue(), isLoop.GetValue(), nextBgm.GetValue()});
    Finish();
}

void RegisterQAudioActions() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Plain<QStopLoopAudio>("QStopLoopAudio").Field("audioID", &QStopLoopAudio::audioID);
    registry.Plain<QCutMusic>("QCutMusic")
        .Field("targetBgm", &QCutMusic::targetBgm)
        .Field("isLoop", &QCutMusic::isLoop)
        .Field("nextBgm", &QCutMusic::nextBgm);
}

}  // namespace Qiro
