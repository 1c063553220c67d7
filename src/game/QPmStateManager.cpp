/*
 * Holds state restores until the scene has loaded and then applies them in order of depth.
 * AddFSMState fills the list, UpdateFSMState sorts and applies it, and leaving the scene empties
 * it. The stored scene handle tells late machines that this pass has begun.
 */
#include "game/QPmStateManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/fsm/FsmComponent.h"
#include "framework/NBDirector.h"
#include "framework/NBEventManager.h"

namespace Qiro {

QPmStateManager::QPmStateManager() {
    Nimbo::NBEventManager::SP().AddEvent(
        Nimbo::NBDirector::kExitCurrentScene, [this](const std::string&, const Nimbo::NBEventArgs&) { ClearFunc(); }, this);
}

QPmStateManager::~QPmStateManager() {
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void QPmStateManager::AddFSMState(int layerCount, engine::FsmComponent& fsm, std::string stateName) {
    pmStateList.push_back({layerCount, engine::Ref<engine::FsmComponent>(&fsm), std::move(stateName)});
}

void QPmStateManager::UpdateFSMState() {
    // Set before the loop so that a machine of this scene waking during a restore is restored
    // directly and does not add to the list being walked.
    m_RestoredSceneHandle = engine::SceneManager::GetActiveScene().GetHandle();
    // Depths 1, 3, 2, 3 become 3, 3, 2, 1, with equal depths kept in the order added.
    std::stable_sort(pmStateList.begin(), pmStateList.end(), Comparer);
    for (const PMState& state : pmStateList) {
        if (engine::FsmComponent* fsm = state.fsm.Get(); fsm && !fsm->IsDestroying()) Restore(*fsm, state.stateName);
    }
}

void QPmStateManager::ClearFunc() { pmStateList.clear(); }

bool QPmStateManager::IsRestored(const engine::Scene& scene) const { return scene.GetHandle() == m_RestoredSceneHandle; }

void QPmStateManager::Restore(engine::FsmComponent& fsm, const std::string& stateName) {
    engine::Fsm& machine = fsm.GetFsm();
    // A switch already made in this update takes precedence over the recorded state.
    if (machine.SwitchedStateThisUpdate()) return;
    if (machine.GetActiveStateName() != stateName) machine.SetState(stateName);
}

}  // namespace Qiro
