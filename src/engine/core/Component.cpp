/*
 * Passes a component's requests on: enabling goes to the runtime's lifecycle, routines to its
 * routine scheduler, messages to the component's own object. GetTransform and SendMessage
 * dereference m_GameObject, which is set when the component is attached, so neither may be called
 * from a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform& Component::GetTransform() const { return m_GameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    Runtime::Current().GetLifecycle().Sync(*this);
}

bool Component::IsActiveAndEnabled() const {
    // m_GameObject is still null before attachment, so an unattached component counts as inactive.
    return m_Enabled && !IsDestroying() && m_GameObject && m_GameObject->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    return Runtime::Current().GetRoutines().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineHandle handle) { Runtime::Current().GetRoutines().Stop(handle); }

void Component::StopRoutine(std::string_view name) { Runtime::Current().GetRoutines().Stop(*this, name); }

void Component::StopAllRoutines() { Runtime::Current().GetRoutines().StopAll(*this); }

bool Component::SendMessage(std::string_view message, const MessageValue& value, bool requireReceiver) {
    return m_GameObject->SendMessage(message, value, requireReceiver);
}

}  // namespace engine
