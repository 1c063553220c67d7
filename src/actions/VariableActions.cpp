/*
 * Does the work of small state machine actions, which read their parameters afresh on each run and
 * then write a variable or send an event. RepeatingAction decides when Run is called. The content
 * checks report mistakes through a ReadContext, while Run tolerates the same mistakes.
 */
#include "actions/VariableActions.h"

#include "engine/core/Log.h"
#include "engine/serial/SerialContext.h"

namespace Lumo {

void IntAdd::Run() {
    // With everyFrame the sum grows each frame: 5 with add 2 gives 7, then 9.
    if (intVariable.IsVariable()) intVariable.SetValue(intVariable.GetValue() + add.GetValue());
}

void IntCompare::Run() {
    const int a = integer1.GetValue();
    const int b = integer2.GetValue();
    SendEvent(a == b ? equal : a < b ? lessThan : greaterThan);
}

void IntSwitch::CheckCases(engine::ReadContext& ctx) const {
    if (compareTo.size() != sendEvent.size()) {
        ctx.Error(engine::Str("IntSwitch has ", compareTo.size(), " values in \"compareTo\" and ", sendEvent.size(),
                              " events in \"sendEvent\"; they go in pairs"));
    }
}

void IntSwitch::Run() {
    const int value = intVariable.GetValue();
    // Stops at the shorter list; with compareTo 3, 5, 5 the value 5 sends sendEvent[1].
    for (std::size_t i = 0; i < compareTo.size() && i < sendEvent.size(); ++i) {
        if (compareTo[i].GetValue() == value) {
            SendEvent(sendEvent[i]);
            return;
        }
    }
    SendEvent(defaultEvent);
}

void BoolTest::Run() { SendEvent(boolVariable.GetValue() ? isTrue : isFalse); }

void StringCompare::Run() { SendEvent(stringVariable.GetValue() == compareTo.GetValue() ? equalEvent : notEqualEvent); }

template <class T>
void RequireVariable(const engine::FsmParam<T>& parameter, const char* field, engine::ReadContext& ctx) {
    if (!parameter.IsVariable()) {
        ctx.Error(engine::Str("\"", field, "\" names the variable to write: {\"var\": name}"));
    }
}

// The template's body is in this file, so another parameter type needs its own line here to link.
template void RequireVariable(const engine::FsmInt&, const char*, engine::ReadContext&);
template void RequireVariable(const engine::FsmBool&, const char*, engine::ReadContext&);
template void RequireVariable(const engine::FsmString&, const char*, engine::ReadContext&);

}  // namespace Lumo
