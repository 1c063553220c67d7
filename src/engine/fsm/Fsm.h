#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/FsmState.h"
#include "engine/fsm/FsmVariables.h"

namespace engine {

class FsmComponent;
class GameObject;

// A state machine: named states with actions and transitions, transitions that apply in
// every state (global ones), the events it knows, and its variables. Its component runs
// it: initialise in Awake, enter the start state in Start, run the active state's actions
// every Update.
//
// Events are handled at once: the active state's actions may consume one (OnEvent);
// otherwise the active state's transition for it is taken, else a global one. When every
// action of the active state has finished, the machine receives "FINISHED". A switch asked
// for while a state is being entered takes place as soon as the running action returns;
// the rest of that state's actions are not entered.
//
// A switch asked for before the machine starts makes it start in that state. A machine
// that restarts on enable (the default) leaves its state when its component is disabled
// and enters its start state again when enabled; without that it stays in its state.
// It deliberately has no timers or event queue of its own: actions wait with OnUpdate.
class Fsm {
public:
    static constexpr std::string_view kFinished = "FINISHED";
    // More switches than this in one frame stop the machine for the frame (a loop of states
    // that finish at once).
    static constexpr int kMaxSwitchesPerFrame = 1000;

    Fsm();
    ~Fsm();
    Fsm(const Fsm&) = delete;
    Fsm& operator=(const Fsm&) = delete;

    // Building. Transitions and the start state name states that may be added later.
    FsmState& AddState(std::string name);
    FsmState* FindState(std::string_view name) const;
    const std::vector<std::unique_ptr<FsmState>>& GetStates() const { return m_States; }
    void AddGlobalTransition(std::string event, std::string toState);
    const std::vector<FsmTransition>& GetGlobalTransitions() const { return m_GlobalTransitions; }
    // Events named by transitions are known already; "FINISHED" always is.
    void AddEvent(std::string name);
    bool HasEvent(std::string_view name) const;
    const std::vector<std::string>& GetEvents() const { return m_Events; }
    FsmVariables& GetVariables() { return m_Variables; }
    const FsmVariables& GetVariables() const { return m_Variables; }
    // The machine's variable of that name, else the global one, else nullptr.
    FsmVariable* FindVariable(std::string_view name) const;

    // The state it starts in: the one set, else the first state.
    const std::string& GetStartStateName() const;
    // Before the start this decides where the machine starts.
    void SetStartState(std::string name);
    bool GetRestartOnEnable() const { return m_RestartOnEnable; }
    void SetRestartOnEnable(bool restart) { m_RestartOnEnable = restart; }

    bool IsInitialized() const { return m_Initialized; }
    // In a state (entered its start state and not stopped by a disable).
    bool IsStarted() const { return m_Started; }
    FsmState* GetActiveState() const { return m_Active; }
    // "" before the start.
    const std::string& GetActiveStateName() const;
    FsmState* GetPreviousState() const { return m_Previous; }
    // Whether the machine changed state during the current frame.
    bool SwitchedStateThisUpdate() const;

    // Goes to the named state at once (leaving and entering even when it is the active
    // one); before the start, makes the machine start there. An unknown name is a
    // diagnostic and changes nothing. Returns whether the state exists.
    bool SetState(std::string_view name);
    // Handles an event now; returns whether anything took it. Ignored until the machine
    // has started.
    bool SendEvent(std::string_view event);

    // Called with the new state after every change of state, the entry into the start
    // state included. One callback; setting one replaces the previous.
    void SetStateChangedCallback(std::function<void(FsmState&)> callback) { m_StateChanged = std::move(callback); }

    FsmComponent* GetComponent() const { return m_Component; }
    GameObject* GetOwner() const;
    // The component's machine name, for diagnostics and look-ups.
    const std::string& GetName() const;

private:
    friend class FsmComponent;
    friend class FsmStateAction;

    // Component use.
    void Init(FsmComponent& component);
    void Begin();
    void Update();
    void OnEnable();
    void OnDisable();
    void OnDestroy();

    void RequestSwitch(FsmState& target);
    void Enter(FsmState& state);
    void Exit(FsmState& state);
    bool CountSwitch();
    FsmState* Resolve(FsmTransition& transition);
    void OnActionFinished(FsmStateAction& action);
    std::string Describe() const;

    std::vector<std::unique_ptr<FsmState>> m_States;
    std::vector<FsmTransition> m_GlobalTransitions;
    std::vector<std::string> m_Events;
    FsmVariables m_Variables;
    std::string m_StartState;
    std::function<void(FsmState&)> m_StateChanged;
    FsmComponent* m_Component = nullptr;  // NOTE: the component owns the machine
    FsmState* m_Active = nullptr;
    FsmState* m_Previous = nullptr;
    FsmState* m_StartOverride = nullptr;
    FsmState* m_Pending = nullptr;   // a switch asked for while switching
    unsigned m_Serial = 0;           // grows with every switch
    long long m_SwitchFrame = -1;
    long long m_CountFrame = -1;
    int m_SwitchesInFrame = 0;
    bool m_RestartOnEnable = true;
    bool m_Initialized = false;
    bool m_Started = false;
    bool m_WaitingRestart = false;
    bool m_Switching = false;
    bool m_Entering = false;
    bool m_Exiting = false;
};

}  // namespace engine
