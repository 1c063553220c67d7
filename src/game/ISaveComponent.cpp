/*
 * Looks the machine up once, in Awake, so one added to the object later is not noticed; both calls
 * test the reference again before using it.
 */
#include "game/ISaveComponent.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmComponent.h"

namespace Qiro {

void ISaveComponent::Awake() { mFsm = engine::Ref<engine::FsmComponent>(engine::FsmComponent::Find(GetGameObject())); }

void ISaveComponent::SetFsm(std::string_view name) {
    if (engine::FsmComponent* fsm = mFsm.Get()) fsm->SetState(name);
}

std::string ISaveComponent::GetFsmName() const {
    const engine::FsmComponent* fsm = mFsm.Get();
    return fsm ? fsm->GetFsm().GetActiveStateName() : std::string();
}

}  // namespace Qiro
