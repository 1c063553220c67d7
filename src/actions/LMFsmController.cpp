/*
 * Keeps a map from component handles to references, and switches a machine only when its handle is
 * found and its reference still resolves.
 */
#include "actions/LMFsmController.h"

#include "actions/ActionSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Lumo {

// Room for 64 machines before the first rehash; it is no limit.
LMFsmController::LMFsmController() { m_Maps.reserve(64); }

void LMFsmController::AddFsm(engine::FsmComponent* component) {
    if (!component) return;
    // try_emplace leaves an existing entry untouched, so a duplicate only logs an error.
    const auto [it, added] = m_Maps.try_emplace(component->GetHandle(), component);
    if (!added) {
        engine::Log::Error(engine::Str("LMFsmController on '", GetGameObject().GetName(), "': ", DescribeMachine(*component),
                                       " is registered already"));
    }
}

void LMFsmController::RemoveFsm(engine::FsmComponent* component) {
    if (component) m_Maps.erase(component->GetHandle());
}

void LMFsmController::ChangeFSMState(engine::FsmComponent* component, std::string_view stateName) {
    if (!component) return;
    const auto it = m_Maps.find(component->GetHandle());
    if (it == m_Maps.end()) return;
    // Empty for a destroyed component whose entry was never removed.
    if (engine::FsmComponent* registered = it->second.Get()) registered->GetFsm().SetState(stateName);
}

bool LMFsmController::IsRegistered(const engine::FsmComponent* component) const {
    return component && m_Maps.contains(component->GetHandle());
}

}  // namespace Lumo
