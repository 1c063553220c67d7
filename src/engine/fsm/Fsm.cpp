/*
 * Runs a state machine in which one state is active and its actions receive enter, update, event
 * and exit calls. Init must come before Begin, which switches to the start state; from then on
 * SetState and SendEvent change states through RequestSwitch, which performs one switch at a time.
 * Actions may ask for a switch from inside their own callbacks, so the loops over actions compare
 * m_Serial and m_Active, and where needed m_Pending, to notice that their state has been left.
 */
#include "engine/fsm/Fsm.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmModule.h"

namespace engine {
namespace {

const std::string& EmptyString() {
    // Static, so that the getters that return a reference have something that outlives the call.
    static const std::string empty;
    return empty;
}

long long CurrentFrame() { return Runtime::Exists() ? Runtime::Current().GetTime().frameCount : 0; }

}  // namespace

Fsm::Fsm() = default;
Fsm::~Fsm() = default;

FsmState& Fsm::AddState(std::string name) {
    // Each state is a separate heap object, so references and cached FsmState pointers stay valid
    // when the vector grows.
    m_States.push_back(std::make_unique<FsmState>(*this, std::move(name)));
    return *m_States.back();
}

FsmState* Fsm::FindState(std::string_view name) const {
    for (const auto& state : m_States) {
        if (state->GetName() == name) return state.get();
    }
    return nullptr;
}

void Fsm::AddGlobalTransition(std::string event, std::string toState) {
    // Registered before the name is moved into the transition. The null target is filled in by
    // Resolve on first use, so the target state may be added later.
    AddEvent(event);
    m_GlobalTransitions.push_back({std::move(event), std::move(toState), nullptr});
}

void Fsm::AddEvent(std::string name) {
    // Empty and duplicate names are dropped, and so is kFinished, which HasEvent reports as
    // present without it being stored.
    if (!name.empty() && !HasEvent(name)) m_Events.push_back(std::move(name));
}

bool Fsm::HasEvent(std::string_view name) const {
    if (name == kFinished) return true;
    for (const std::string& event : m_Events) {
        if (event == name) return true;
    }
    return false;
}

FsmVariable* Fsm::FindVariable(std::string_view name) const {
    // The machine's own variable hides a global one of the same name.
    if (FsmVariable* own = m_Variables.Find(name)) return own;
    if (FsmModule* module = FsmModule::Find()) return module->GetGlobals().Find(name);
    return nullptr;
}

const std::string& Fsm::GetStartStateName() const {
    // Without an explicit start state, the first state added is the start.
    if (!m_StartState.empty() || m_States.empty()) return m_StartState;
    return m_States.front()->GetName();
}

void Fsm::SetStartState(std::string name) {
    m_StartState = std::move(name);
    // A state asked for earlier through SetState would otherwise still win over the new start
    // state in Begin.
    m_StartOverride = nullptr;
}

const std::string& Fsm::GetActiveStateName() const { return m_Active ? m_Active->GetName() : EmptyString(); }

bool Fsm::SwitchedStateThisUpdate() const { return m_SwitchFrame >= 0 && m_SwitchFrame == CurrentFrame(); }

GameObject* Fsm::GetOwner() const { return m_Component ? &m_Component->GetGameObject() : nullptr; }

const std::string& Fsm::GetName() const { return m_Component ? m_Component->GetFsmName() : EmptyString(); }

std::string Fsm::Describe() const {
    const GameObject* owner = GetOwner();
    return Str("state machine '", GetName(), "' on '", owner ? owner->GetName() : std::string("?"), "'");
}

FsmState* Fsm::Resolve(FsmTransition& transition) {
    // A name that is not found is not remembered as missing; it is looked up again the next time.
    if (!transition.target) transition.target = FindState(transition.toState);
    return transition.target;
}

void Fsm::Init(FsmComponent& component) {
    m_Component = &component;
    // A repeated call only rebinds the component; the checks and OnInit run once.
    if (m_Initialized) return;
    auto check = [&](const FsmTransition& t, const std::string& where) {
        if (!FindState(t.toState)) {
            // Bad targets are only reported. At run time such a transition is passed over, because
            // Resolve returns null for it.
            Log::Error(Str(Describe(), ": ", where, " transition on '", t.event, "' goes to the unknown state '", t.toState, "'"));
        }
    };
    for (const auto& state : m_States) {
        for (const FsmTransition& t : state->m_Transitions) check(t, Str("state '", state->GetName(), "':"));
    }
    for (const FsmTransition& t : m_GlobalTransitions) check(t, "global");
    if (!m_StartState.empty() && !FindState(m_StartState)) {
        Log::Error(Str(Describe(), ": the start state '", m_StartState, "' does not exist"));
    }
    // Set before the OnInit calls, so an action that leads back into Init does not initialise
    // everything twice.
    m_Initialized = true;
    // By index: an action may add states or actions while initialising.
    for (std::size_t s = 0; s < m_States.size(); ++s) {
        FsmState& state = *m_States[s];
        for (std::size_t a = 0; a < state.m_Actions.size(); ++a) state.m_Actions[a]->OnInit();
    }
}

void Fsm::Begin() {
    if (m_Started || !m_Initialized) return;
    FsmState* start = m_StartOverride ? m_StartOverride : FindState(GetStartStateName());
    m_StartOverride = nullptr;
    // m_Started stays false here, so Begin can be tried again once a start state exists.
    if (!start) return;
    // Must be set before the switch: the first state's actions may send events as they enter, and
    // SendEvent refuses them until the machine has started.
    m_Started = true;
    RequestSwitch(*start);
}

// Returns whether the state exists, not whether the switch has happened. Before the start the
// state is kept for Begin, during another switch it waits its turn, and while a state is being
// left the request is dropped.
bool Fsm::SetState(std::string_view name) {
    FsmState* state = FindState(name);
    if (!state) {
        Log::Warning(Str(Describe(), ": there is no state '", name, "' to switch to"));
        return false;
    }
    if (m_Exiting) {
        Log::Warning(Str(Describe(), ": switch to '", name, "' ignored: it was asked for while leaving a state"));
        return true;
    }
    if (!m_Started) {
        m_StartOverride = state;
        return true;
    }
    RequestSwitch(*state);
    return true;
}

bool Fsm::SendEvent(std::string_view event) {
    if (!m_Started || !m_Active || event.empty()) return false;
    if (m_Exiting) {
        Log::Warning(Str(Describe(), ": event '", event, "' ignored: it was sent while leaving a state"));
        return false;
    }
    FsmState& state = *m_Active;
    const unsigned serial = m_Serial;
    for (std::size_t i = 0; i < state.m_Actions.size(); ++i) {
        FsmStateAction& action = *state.m_Actions[i];
        if (!action.m_Entered) continue;
        if (action.OnEvent(event)) return true;
        // The action itself caused a switch, so the event counts as handled and must not go on to
        // the transitions of a state that has been left.
        if (m_Serial != serial || m_Pending || m_Active != &state) return true;
    }
    if (FsmTransition* transition = state.FindTransition(event)) {
        if (FsmState* target = Resolve(*transition)) {
            RequestSwitch(*target);
            return true;
        }
    }
    // Global transitions come last: the actions and the active state's own transition have
    // precedence.
    for (FsmTransition& transition : m_GlobalTransitions) {
        if (transition.event != event) continue;
        if (FsmState* target = Resolve(transition)) {
            RequestSwitch(*target);
            return true;
        }
    }
    return false;
}

bool Fsm::CountSwitch() {
    const long long frame = CurrentFrame();
    if (frame != m_CountFrame) {
        m_CountFrame = frame;
        m_SwitchesInFrame = 0;
    }
    if (++m_SwitchesInFrame <= kMaxSwitchesPerFrame) return true;
    // Equality rather than greater-than, so the error is logged once per frame however many
    // further switches are refused.
    if (m_SwitchesInFrame == kMaxSwitchesPerFrame + 1) {
        Log::Error(Str(Describe(), ": more than ", kMaxSwitchesPerFrame, " state changes in one frame (states that finish into each other?); stopped in '",
                       GetActiveStateName(), "' until the next frame"));
    }
    return false;
}

void Fsm::RequestSwitch(FsmState& target) {
    m_Pending = &target;
    // A switch is already running further up the stack and its loop will pick this target up. If
    // several are requested before then, the last one wins.
    if (m_Switching) return;
    m_Switching = true;
    // One switch after another rather than nested, so that a chain of states that finish
    // at once does not grow the stack.
    while (m_Pending) {
        // Emptied before any callback runs, so a target found in m_Pending later on is a new
        // request.
        FsmState& next = *std::exchange(m_Pending, nullptr);
        // The refused target is dropped, and the active state stays entered and keeps running.
        if (!CountSwitch()) break;
        if (m_Active) Exit(*m_Active);
        m_Previous = m_Active;
        m_Active = &next;
        // Makes a switch from a state to itself visible too, where comparing m_Active alone would
        // show no change.
        ++m_Serial;
        m_SwitchFrame = CurrentFrame();
        if (m_StateChanged) m_StateChanged(next);
        // The listener asked for another state or stopped the machine, so this state's actions are
        // never entered.
        if (m_Pending || m_Active != &next) continue;
        Enter(next);
        if (m_Pending || m_Active != &next) continue;
        // m_Switching is still set, so the event only stores the next target and the loop goes
        // round again. If A finishes at once into B and B into C, that takes three rounds at the
        // same stack depth.
        if (next.AllActionsFinished()) SendEvent(kFinished);
    }
    m_Pending = nullptr;
    m_Switching = false;
}

void Fsm::Enter(FsmState& state) {
    const unsigned serial = m_Serial;
    // All flags are cleared up front because the loop below may stop early. If the second of three
    // actions switches state, Exit calls OnExit on the first two and skips the third.
    for (const auto& action : state.m_Actions) {
        action->m_Finished = false;
        action->m_Entered = false;
    }
    m_Entering = true;
    for (std::size_t i = 0; i < state.m_Actions.size(); ++i) {
        FsmStateAction& action = *state.m_Actions[i];
        action.m_Entered = true;
        action.OnEnter();
        if (m_Serial != serial || m_Pending || m_Active != &state) break;
    }
    m_Entering = false;
}

void Fsm::Exit(FsmState& state) {
    m_Exiting = true;
    for (std::size_t i = 0; i < state.m_Actions.size(); ++i) {
        FsmStateAction& action = *state.m_Actions[i];
        if (!action.m_Entered) continue;
        // Cleared before the call, so an entered action gets OnExit once even if OnExit leads back
        // here.
        action.m_Entered = false;
        action.OnExit();
    }
    m_Exiting = false;
}

void Fsm::Update() {
    if (!m_Started || !m_Active || m_Switching) return;
    FsmState& state = *m_Active;
    const unsigned serial = m_Serial;
    for (std::size_t i = 0; i < state.m_Actions.size(); ++i) {
        FsmStateAction& action = *state.m_Actions[i];
        if (!action.m_Entered || action.m_Finished) continue;
        action.OnUpdate();
        // The remaining actions belong to a state that has been left, or to an earlier visit of
        // the same state.
        if (m_Serial != serial || m_Active != &state) return;
    }
}

void Fsm::OnActionFinished(FsmStateAction& action) {
    // While a state is being entered, RequestSwitch checks for completion itself once all its
    // actions have run; reacting here as well would send kFinished too early.
    if (!m_Started || m_Entering || m_Switching || m_Exiting) return;
    if (&action.GetState() != m_Active || !m_Active->AllActionsFinished()) return;
    SendEvent(kFinished);
}

void Fsm::OnEnable() {
    if (!m_WaitingRestart) return;
    m_WaitingRestart = false;
    Begin();
}

void Fsm::OnDisable() {
    // Without m_RestartOnEnable the active state is kept, and the machine goes on from it later.
    if (!m_Started || !m_RestartOnEnable) return;
    if (m_Active) Exit(*m_Active);
    m_Previous = m_Active;
    m_Active = nullptr;
    m_Pending = nullptr;
    m_Started = false;
    // Lets OnEnable restart only a machine that was stopped here, not one that never began. A
    // SetState in between is kept and replaces the start state.
    m_WaitingRestart = true;
}

void Fsm::OnDestroy() {
    // Entered actions still get their OnExit, so they can undo what they set up.
    if (m_Active) Exit(*m_Active);
    m_Active = nullptr;
    m_Pending = nullptr;
    m_Started = false;
    m_WaitingRestart = false;
}

}  // namespace engine
