#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmStateAction.h"
#include "input/NBEventTriggerListener.h"

namespace Lumo {

// The click listener of an item action's own object, armed while the action's state is
// active: arming gets or adds the object's NBEventTriggerListener, makes it hittable and
// subscribes; disarming makes it transparent to the pointer and unsubscribes. A click
// reaches the action only while its machine exists and its state is active.
class ItemClickListener {
public:
    void Arm(engine::FsmStateAction& action, std::function<void()> onClick) {
        Nimbo::NBEventTriggerListener& listener = Nimbo::NBEventTriggerListener::Get(action.GetOwner());
        m_Listener = engine::Ref<Nimbo::NBEventTriggerListener>(&listener);
        listener.RaycasetValid = true;
        listener.OnClick.Connect(
            [&action, owner = engine::Ref<engine::FsmComponent>(&action.GetFsmComponent()), onClick = std::move(onClick)](
                engine::GameObject&, engine::PointerEventData&) {
                if (owner && action.IsEntered()) onClick();
            },
            &action);
    }
    void Disarm(const engine::FsmStateAction& action) {
        if (Nimbo::NBEventTriggerListener* listener = m_Listener.Get()) {
            listener->RaycasetValid = false;
            listener->OnClick.DisconnectOwner(&action);
        }
        m_Listener.Reset();
    }

private:
    engine::Ref<Nimbo::NBEventTriggerListener> m_Listener;
};

}  // namespace Lumo
