/*
 * Relays the two SendEnableCom events from the bus to the state machine on its own object, from
 * Awake until OnDestroy removes the subscriptions by their owner.
 */
#include "items/ResponseEnableCom.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmComponent.h"
#include "framework/LMHelpUtils.h"
#include "framework/NBEventManager.h"
#include "items/SendEnableCom.h"

namespace Qiro {

void ResponseEnableCom::Awake() {
    Nimbo::NBEventManager& bus = Nimbo::NBEventManager::SP();
    bus.AddEvent(SendEnableCom::kEnable, [this](const std::string&, const Nimbo::NBEventArgs&) { SwitchTo(kEnableState); }, this);
    bus.AddEvent(SendEnableCom::kDisable, [this](const std::string&, const Nimbo::NBEventArgs&) { SwitchTo(kDisableState); }, this);
}

void ResponseEnableCom::OnDestroy() {
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void ResponseEnableCom::SwitchTo(const char* state) {
    // The machine is looked up at each event rather than kept, so one added after Awake is found
    // too.
    if (engine::FsmComponent* machine = engine::FsmComponent::Find(GetGameObject())) Lumo::LMHelpUtils::ChangeFSMState(&machine->GetFsm(), state);
}

}  // namespace Qiro
