#include "game/ISaveComponent.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmComponent.h"

namespace Qiro {

void ISaveComponent::Awake() { mFsm = engine::Ref<engine::FsmComponent>(engine::FsmComponent::Find(GetGameObject())); }

bool ISaveComponent::ReceiveMessage(std::string_view message, const engine::MessageValue& value) {
    if (message != "SetFsm") return false;
    const auto* state = std::get_if<std::string>(&value);
    if (!state) return false;
    SetFsm(*state);
    return true;
}

void ISaveComponent::SetFsm(std::string_view name) {
    if (engine::FsmComponent* fsm = mFsm.Get()) fsm->SetState(name);
}

std::string ISaveComponent::GetFsmName() const {
    const engine::FsmComponent* fsm = mFsm.Get();
    return fsm ? fsm->GetFsm().GetActiveStateName() : std::string();
}

}  // namespace Qiro
