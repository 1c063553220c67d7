#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class FsmComponent;
class Scene;
}  // namespace engine

namespace Qiro {

// One pending restore: a machine of the scene being loaded and the state to bring it into.
struct PMState {
    int layerDepth = 1;  // 1 for an object without parent, plus 1 per ancestor
    engine::Ref<engine::FsmComponent> fsm;
    std::string stateName;
};

// Gathers the restores of a scene's persisted machines while its objects are created and
// applies them, deepest objects first, once the scene has loaded. The list is emptied when
// a scene is left ("ExitCurrentScene"). A machine whose object wakes after its scene has
// loaded (it was inactive) is restored at once instead (see IsRestored).
class QPmStateManager {
public:
    QPmStateManager();
    ~QPmStateManager();
    QPmStateManager(const QPmStateManager&) = delete;
    QPmStateManager& operator=(const QPmStateManager&) = delete;

    void AddFSMState(int layerCount, engine::FsmComponent& fsm, std::string stateName);
    // On the scene-loaded notification: the queue, deepest first.
    void UpdateFSMState();
    void ClearFunc();
    // Deeper first.
    static bool Comparer(const PMState& x, const PMState& y) { return y.layerDepth < x.layerDepth; }

    // Whether the restores of this loaded scene have been applied already.
    bool IsRestored(const engine::Scene& scene) const;
    // Puts the machine into the state unless it switched state in this update or is there.
    static void Restore(engine::FsmComponent& fsm, const std::string& stateName);

    const std::vector<PMState>& GetPending() const { return pmStateList; }

private:
    std::vector<PMState> pmStateList;
    int m_RestoredSceneHandle = -1;
};

}  // namespace Qiro
