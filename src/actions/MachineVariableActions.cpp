/*
 * Lets one state machine read, write or wait on another. OtherMachine finds the other machine by
 * object and name, and the three actions build on it. Each has two paths: Check runs after reading
 * and queues a test of the names that are constant, while Run or Poll does the work once the state
 * is active. Both paths get their texts from the same helpers where they can, so a mistake reads
 * alike whether it is found at reading or at run time.
 */
#include "actions/MachineVariableActions.h"

#include "actions/ActionSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/serial/SerialContext.h"

namespace Lumo {
namespace {

// Run time lookup: it warns itself, so callers need only handle nullptr.
engine::FsmVariable* FindVariable(const engine::FsmStateAction& action, engine::FsmComponent& component, const std::string& name) {
    engine::FsmVariable* variable = component.GetFsm().GetVariables().Find(name);
    if (!variable) WarnAction(action, engine::Str(DescribeMachine(component), " has no variable '", name, "'"));
    return variable;
}

std::string NoMachine(const engine::GameObject& target, const std::string& fsmName) {
    if (fsmName.empty()) return engine::Str("'", target.GetName(), "' has no state machine");
    return engine::Str("'", target.GetName(), "' has no state machine '", fsmName, "'");
}

// Why `value` cannot go into `target` ("" when it can).
std::string FitProblem(const engine::FsmVar& value, engine::FsmVariable& target) {
    // A probe of the same type shows whether the value converts, without writing target.
    engine::FsmVariable probe(target.GetName(), target.GetType());
    // AssignTo reports by its result whether the conversion works, and the probe takes the write
    // in place of the real variable.
    if (value.AssignTo(probe)) return {};
    return engine::Str("the variable '", target.GetName(), "' is ", engine::FsmVarTypeName(target.GetType()),
                       ", which the value given does not fit");
}

}  // namespace

// Each way to nullptr has given its own warning, so callers add none.
engine::FsmComponent* OtherMachine::Find(const engine::FsmStateAction& action) const {
    engine::GameObject* target = action.ResolveTarget(gameObject);
    if (!target) {
        WarnAction(action, "no object with the other state machine");
        return nullptr;
    }
    engine::FsmComponent* component = engine::FsmComponent::Find(*target, fsmName.GetValue());
    if (!component) WarnAction(action, NoMachine(*target, fsmName.GetValue()));
    return component;
}

void OtherMachine::QueueCheck(engine::ReadContext& ctx, std::function<std::string(engine::FsmComponent&)> check) const {
    // A name or target held in a variable is known only at run time, so nothing is queued for it;
    // Find then reports any problem.
    if (fsmName.IsVariable() || (!gameObject.UsesOwner() && gameObject.GetGameObject().IsVariable())) return;
    // Taken now and captured, because the current object belongs to this moment of the read and
    // the check runs later.
    engine::GameObject* owner = ctx.GetCurrentObject();
    // NOTE: the machine's component owns the action, and outlives the read.
    ctx.QueueCheck([this, owner, check = std::move(check)]() -> std::vector<std::string> {
        const engine::GameObject* target = gameObject.UsesOwner() ? owner : gameObject.GetGameObject().Get();
        // A broken reference has been reported already.
        if (!target) return {};
        engine::FsmComponent* component = engine::FsmComponent::Find(*target, fsmName.GetValue());
        if (!component) return {NoMachine(*target, fsmName.GetValue())};
        std::string problem = check(*component);
        if (problem.empty()) return {};
        return {std::move(problem)};
    });
}

// Each step runs only if the one before gave a result, so a failure falls through to Finish() with
// a single warning.
void GetFsmVariable::Run() {
    engine::FsmVariable* store = storeValue.GetVariable();
    engine::FsmComponent* component = store ? Find(*this) : nullptr;
    engine::FsmVariable* variable = component ? FindVariable(*this, *component, variableName.GetValue()) : nullptr;
    engine::FsmVar source;
    if (variable) source.UseVariable(variable);
    // Success returns without finishing here. FitProblem is asked only after AssignTo has failed,
    // to put the reason into words.
    if (variable && source.AssignTo(*store)) return;
    if (variable) WarnAction(*this, FitProblem(source, *store));
    // Warned once: an action that cannot work does not repeat.
    Finish();
}

void GetFsmVariable::Check(engine::ReadContext& ctx) {
    // Reported here because Run, without a variable to write, looks up no machine and finishes
    // without a warning. It also lets the queued check below dereference GetVariable().
    if (!storeValue.GetVariable()) {
        ctx.Error("\"storeValue\" names the variable to write: {\"var\": name}");
        return;
    }
    if (variableName.IsVariable()) return;
    QueueCheck(ctx, [this](engine::FsmComponent& component) -> std::string {
        engine::FsmVariable* variable = component.GetFsm().GetVariables().Find(variableName.GetValue());
        if (!variable) return engine::Str(DescribeMachine(component), " has no variable '", variableName.GetValue(), "'");
        engine::FsmVar source;
        source.UseVariable(variable);
        return FitProblem(source, *storeValue.GetVariable());
    });
}

// Mirror of GetFsmVariable::Run: setValue is the source, and the other machine's variable is the
// target.
void SetFsmVariable::Run() {
    engine::FsmComponent* component = Find(*this);
    engine::FsmVariable* variable = component ? FindVariable(*this, *component, variableName.GetValue()) : nullptr;
    if (variable && setValue.AssignTo(*variable)) return;
    if (variable) WarnAction(*this, FitProblem(setValue, *variable));
    // Warned once: an action that cannot work does not repeat.
    Finish();
}

void SetFsmVariable::Check(engine::ReadContext& ctx) {
    if (variableName.IsVariable()) return;
    // The other machine's variable is only probed by FitProblem; checking writes nothing to it.
    QueueCheck(ctx, [this](engine::FsmComponent& component) -> std::string {
        engine::FsmVariable* variable = component.GetFsm().GetVariables().Find(variableName.GetValue());
        if (!variable) return engine::Str(DescribeMachine(component), " has no variable '", variableName.GetValue(), "'");
        return FitProblem(setValue, *variable);
    });
}

// The lookup happens once per entry, so a missing machine is warned about once, not on every poll.
// Polling at once catches a machine that is already in the state.
void WaitForFsmState::OnEnter() {
    m_Machine = engine::Ref<engine::FsmComponent>(Find(*this));
    Poll();
}

void WaitForFsmState::OnUpdate() { Poll(); }

void WaitForFsmState::Poll() {
    const engine::FsmComponent* component = m_Machine.Get();
    if (!component || component->GetFsm().GetActiveStateName() != stateName.GetValue()) return;
    SendEvent(finishEvent);
    // The event may have moved this machine on and left the state; finishing is then no longer
    // this action's business.
    if (IsEntered()) Finish();
}

// Catches a misspelt constant state name, for which Poll would wait without end.
void WaitForFsmState::Check(engine::ReadContext& ctx) {
    if (stateName.IsVariable()) return;
    QueueCheck(ctx, [this](engine::FsmComponent& component) -> std::string {
        if (component.GetFsm().FindState(stateName.GetValue())) return {};
        return engine::Str(DescribeMachine(component), " has no state '", stateName.GetValue(), "'");
    });
}

}  // namespace Lumo
