#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmParams.h"

namespace engine {
class FsmStateAction;
}

namespace Lumo {

// Hands the id of an item used on a room object to a state machine of that object: the
// machine named by an action's fsmName gets the id in its int variable variableName. The
// machine found is kept while the object and the name stay the same.
// Shared by the actions that take dropped items (LMItemDrop, LMClickOrDropUseItem, QItemDrop).
class ItemTargetMachine {
public:
    // Nothing to do when fsmName is not set. False, with the warning "Could not find FSM: "
    // and the name, when the object has no machine of that name: the use stops there. A
    // missing variable is the warning "Could not find variable: " and the name; the use
    // goes on.
    bool HandOver(const engine::FsmStateAction& action, engine::GameObject& target, const engine::FsmString& fsmName,
                  const engine::FsmString& variableName, int itemId);

private:
    engine::Ref<engine::GameObject> m_Target;
    std::string m_FsmName;
    engine::Ref<engine::FsmComponent> m_Fsm;
};

}  // namespace Lumo
