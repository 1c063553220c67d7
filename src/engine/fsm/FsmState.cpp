/*
 * Holds a state's actions and transitions for its machine.
 */
#include "engine/fsm/FsmState.h"

#include "engine/fsm/Fsm.h"

namespace engine {

FsmState::FsmState(Fsm& fsm, std::string name) : m_Fsm(&fsm), m_Name(std::move(name)) {}

// Sets the back pointer before OnInit can run, since an action reaches its machine through its
// state.
FsmStateAction& FsmState::AddAction(std::unique_ptr<FsmStateAction> action) {
    FsmStateAction& ref = *action;
    ref.m_State = this;
    m_Actions.push_back(std::move(action));
    // Added to a machine that has already initialised: it initialises now.
    if (m_Fsm->IsInitialized()) ref.OnInit();
    return ref;
}

void FsmState::AddTransition(std::string event, std::string toState) {
    m_Fsm->AddEvent(event);
    m_Transitions.push_back({std::move(event), std::move(toState), nullptr});
}

// The first match wins. The pointer goes into a vector, so adding a transition can invalidate it.
FsmTransition* FsmState::FindTransition(std::string_view event) {
    for (FsmTransition& transition : m_Transitions) {
        if (transition.event == event) return &transition;
    }
    return nullptr;
}

// True for a state without actions.
bool FsmState::AllActionsFinished() const {
    for (const auto& action : m_Actions) {
        if (!action->IsFinished()) return false;
    }
    return true;
}

}  // namespace engine
