#include "actions/ActionsInstall.h"

#include "actions/LMAnimatorEventToState.h"
#include "actions/LMAnimatorPlay.h"
#include "actions/LMAnimatorStop.h"
#include "actions/LMAnimatorStopStart.h"
#include "actions/LMClickEvent.h"
#include "actions/LMDestroySelf.h"
#include "actions/LMFsmChangeState.h"
#include "actions/LMFsmController.h"
#include "actions/LMVector2Distance.h"
#include "actions/QAnimatorEnd.h"
#include "actions/QParticleCtrl.h"
#include "actions/QTriggerListener.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/MessageCallField.h"
#include "engine/serial/TypeRegistry.h"

namespace Lumo {

void RegisterActionTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    auto& registry = engine::TypeRegistry::Get();
    registry.Plain<LMAnimatorPlay>("LMAnimatorPlay")
        .Field("gameObject", &LMAnimatorPlay::gameObject)
        .Field("stateName", &LMAnimatorPlay::stateName)
        .Field("layer", &LMAnimatorPlay::layer)
        .Field("normalizedTime", &LMAnimatorPlay::normalizedTime)
        .Field("everyFrame", &LMAnimatorPlay::everyFrame);
    registry.Plain<LMAnimatorStop>("LMAnimatorStop")
        .Field("gameObject", &LMAnimatorStop::gameObject)
        .Field("stateName", &LMAnimatorStop::stateName)
        .Field("layer", &LMAnimatorStop::layer)
        .Field("normalizedTime", &LMAnimatorStop::normalizedTime);
    registry.Plain<LMAnimatorStopStart>("LMAnimatorStopStart")
        .Field("gameObject", &LMAnimatorStopStart::gameObject)
        .Field("stateName", &LMAnimatorStopStart::stateName)
        .Field("layer", &LMAnimatorStopStart::layer);
    registry.Plain<LMAnimatorEventToState>("LMAnimatorEventToState")
        .Field("listenerEvent", &LMAnimatorEventToState::listenerEvent)
        .Field("FsmComponent", &LMAnimatorEventToState::FsmComponent)
        .Field("StateName", &LMAnimatorEventToState::StateName)
        .Field("eatEvents", &LMAnimatorEventToState::eatEvents);
    registry.Plain<LMClickEvent>("LMClickEvent")
        .Field("EventTarget", &LMClickEvent::EventTarget)
        .Field("Event", &LMClickEvent::Event);
    registry.Plain<LMDestroySelf>("LMDestroySelf")
        .Field("gameObject", &LMDestroySelf::gameObject)
        .Field("delay", &LMDestroySelf::delay);
    registry.Plain<LMFsmChangeState>("LMFsmChangeState")
        .Field("FsmComponent", &LMFsmChangeState::FsmComponent)
        .Field("StateName", &LMFsmChangeState::StateName);
    registry.Plain<LMVector2Distance>("LMVector2Distance")
        .Field("oneVariable", &LMVector2Distance::oneVariable)
        .Field("towVariable", &LMVector2Distance::towVariable)
        .Field("storeDistance", &LMVector2Distance::storeDistance)
        .Field("everyFrame", &LMVector2Distance::everyFrame);
    registry.Plain<Qiro::QAnimatorEnd>("QAnimatorEnd");
    registry.Plain<Qiro::QParticleCtrl>("QParticleCtrl").Field("IsPlay", &Qiro::QParticleCtrl::IsPlay);
    registry.Component<LMFsmController>("LMFsmController");
    registry.Component<Qiro::QTriggerListener>("QTriggerListener")
        .Field("RaycasetValid", &Qiro::QTriggerListener::RaycasetValid)
        .Field("onBeginDrag", &Qiro::QTriggerListener::onBeginDrag)
        .Field("onDrag", &Qiro::QTriggerListener::onDrag)
        .Field("onEndDrag", &Qiro::QTriggerListener::onEndDrag)
        .Field("onClick", &Qiro::QTriggerListener::onClick)
        .Field("onUp", &Qiro::QTriggerListener::onUp);
}

void InstallActions(engine::Engine&) { RegisterActionTypes(); }

}  // namespace Lumo
