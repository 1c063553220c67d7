/*
 * Gives actions access to their machine and routes the events they send. Everything goes through
 * the owning state, so apart from Finish these methods need the action to have been added to one.
 */
#include "engine/fsm/FsmStateAction.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmComponent.h"

namespace engine {

// Tells the machine once per finish: repeated calls return early. The flag is set first, so the
// machine already sees this action as finished when it checks the state.
void FsmStateAction::Finish() {
    if (m_Finished) return;
    m_Finished = true;
    if (m_State) m_State->GetFsm().OnActionFinished(*this);
}

Fsm& FsmStateAction::GetFsm() const { return m_State->GetFsm(); }

FsmComponent& FsmStateAction::GetFsmComponent() const { return *GetFsm().GetComponent(); }

GameObject& FsmStateAction::GetOwner() const { return *GetFsm().GetOwner(); }

GameObject* FsmStateAction::ResolveTarget(const FsmOwnerDefault& target) const {
    if (target.UsesOwner()) return GetFsm().GetOwner();
    return target.GetGameObject().Get();
}

void FsmStateAction::SendEvent(const FsmEvent& event) const {
    if (!event.IsNone()) GetFsm().SendEvent(event.GetName());
}

void FsmStateAction::SendEvent(const FsmEventTarget& target, const FsmEvent& event) const {
    if (event.IsNone()) return;
    switch (target.kind) {
        case FsmEventTarget::Kind::Self: GetFsm().SendEvent(event.GetName()); break;
        case FsmEventTarget::Kind::GameObject:
            // A target that resolves to null is skipped silently, as is an empty component
            // reference below.
            if (GameObject* object = ResolveTarget(target.gameObject)) {
                FsmComponent::SendEventTo(*object, target.fsmName.GetValue(), event.GetName());
            }
            break;
        case FsmEventTarget::Kind::FsmComponent:
            if (FsmComponent* component = target.fsmComponent.Get()) component->SendEvent(event.GetName());
            break;
        case FsmEventTarget::Kind::Broadcast: FsmComponent::BroadcastEvent(event.GetName()); break;
    }
}

}  // namespace engine
