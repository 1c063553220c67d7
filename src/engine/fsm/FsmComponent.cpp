/*
 * Ties the state machine a component owns to its object's lifecycle, and finds machines by name to
 * send them events. Lifecycle calls go straight to the Fsm, which decides what they mean. The
 * senders first collect their targets as Refs and only then deliver, since an event can run
 * handlers that change the object or scene.
 */
#include "engine/fsm/FsmComponent.h"

#include <vector>

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

FsmComponent::FsmComponent() : m_Fsm(std::make_unique<Fsm>()) {}

// A null fsm becomes an empty machine, so GetFsm can always dereference m_Fsm.
FsmComponent::FsmComponent(std::string fsmName, std::unique_ptr<Fsm> fsm)
    : m_FsmName(std::move(fsmName)), m_Fsm(fsm ? std::move(fsm) : std::make_unique<Fsm>()) {}

FsmComponent::~FsmComponent() = default;

// Disabled machines are found too; among duplicates the first in component order wins.
FsmComponent* FsmComponent::Find(const GameObject& object, std::string_view fsmName) {
    for (const auto& component : object.GetAllComponents()) {
        auto* fsm = FastCast<FsmComponent*>(component.get());
        if (fsm && !fsm->IsDestroying() && (fsmName.empty() || fsm->GetFsmName() == fsmName)) return fsm;
    }
    return nullptr;
}

void FsmComponent::SendEventTo(GameObject& object, std::string_view fsmName, std::string_view event) {
    // Sending inside the loop below would break its iterators if a handler added a component.
    std::vector<Ref<FsmComponent>> targets;
    for (const auto& component : object.GetAllComponents()) {
        auto* fsm = FastCast<FsmComponent*>(component.get());
        if (fsm && (fsmName.empty() || fsm->GetFsmName() == fsmName)) targets.emplace_back(fsm);
    }
    // Resolved again: a handler may destroy the next machine.
    for (const Ref<FsmComponent>& target : targets) {
        if (FsmComponent* fsm = target.Get(); fsm && !fsm->IsDestroying()) fsm->SendEvent(event);
    }
}

void FsmComponent::BroadcastEvent(std::string_view event) {
    std::vector<FsmComponent*> found;
    SceneManager::ForEachLoadedScene([&](Scene& scene) {
        for (const auto& root : scene.GetRoots()) root->GetComponentsInChildren(found);
    });
    std::vector<Ref<FsmComponent>> targets(found.begin(), found.end());
    for (const Ref<FsmComponent>& target : targets) {
        FsmComponent* fsm = target.Get();
        // Checked just before each send, so a machine disabled by an earlier handler is skipped;
        // SendEventTo has no such check.
        if (fsm && fsm->IsActiveAndEnabled()) fsm->SendEvent(event);
    }
}

void FsmComponent::Awake() { m_Fsm->Init(*this); }

void FsmComponent::OnEnable() { m_Fsm->OnEnable(); }

void FsmComponent::Start() { m_Fsm->Begin(); }

void FsmComponent::Update() { m_Fsm->Update(); }

void FsmComponent::OnDisable() { m_Fsm->OnDisable(); }

void FsmComponent::OnDestroy() { m_Fsm->OnDestroy(); }

}  // namespace engine
