#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class Fsm;

// "When this event arrives, go to that state."
struct FsmTransition {
    std::string event;
    std::string toState;
    FsmState* target = nullptr;  // found by name when first taken
};

// A named state of a machine: its actions, run in order, and its transitions.
class FsmState {
public:
    FsmState(Fsm& fsm, std::string name);
    FsmState(const FsmState&) = delete;
    FsmState& operator=(const FsmState&) = delete;

    const std::string& GetName() const { return m_Name; }
    Fsm& GetFsm() const { return *m_Fsm; }

    template <class T, class... Args>
    T& AddAction(Args&&... args) {
        auto action = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *action;
        AddAction(std::move(action));
        return ref;
    }
    FsmStateAction& AddAction(std::unique_ptr<FsmStateAction> action);
    const std::vector<std::unique_ptr<FsmStateAction>>& GetActions() const { return m_Actions; }

    void AddTransition(std::string event, std::string toState);
    const std::vector<FsmTransition>& GetTransitions() const { return m_Transitions; }
    FsmTransition* FindTransition(std::string_view event);

    bool AllActionsFinished() const;

private:
    friend class Fsm;
    Fsm* m_Fsm;  // NOTE: the machine owns its states
    std::string m_Name;
    std::vector<std::unique_ptr<FsmStateAction>> m_Actions;
    std::vector<FsmTransition> m_Transitions;
};

}  // namespace engine
