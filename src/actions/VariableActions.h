#pragma once
#include <vector>

#include "actions/RepeatingAction.h"

namespace engine {
class ReadContext;
}

namespace Lumo {

// Writes `value` into `variable`, which content names as {"var": name}; registered as
// SetIntValue, SetBoolValue and SetStringValue.
template <class T>
class SetVariableValue final : public RepeatingAction {
public:
    engine::FsmParam<T> variable;
    engine::FsmParam<T> value;

protected:
    void Run() override {
        if (variable.IsVariable()) variable.SetValue(value.GetValue());
    }
};

// Adds `add` to an int variable.
class IntAdd final : public RepeatingAction {
public:
    engine::FsmInt intVariable;
    engine::FsmInt add = 1;

protected:
    void Run() override;
};

// Sends `equal`, `lessThan` or `greaterThan` as integer1 compares with integer2.
class IntCompare final : public RepeatingAction {
public:
    engine::FsmInt integer1;
    engine::FsmInt integer2;
    engine::FsmEvent equal;
    engine::FsmEvent lessThan;
    engine::FsmEvent greaterThan;

protected:
    void Run() override;
};

// Sends the event at the position of the first of `compareTo` that equals intVariable,
// else `defaultEvent`. The two lists have one entry per case.
class IntSwitch final : public RepeatingAction {
public:
    engine::FsmInt intVariable;
    std::vector<engine::FsmInt> compareTo;
    std::vector<engine::FsmEvent> sendEvent;
    engine::FsmEvent defaultEvent;

    // Lists of different lengths are a diagnostic.
    void CheckCases(engine::ReadContext& ctx) const;

protected:
    void Run() override;
};

// Sends `isTrue` or `isFalse` as the bool is.
class BoolTest final : public RepeatingAction {
public:
    engine::FsmBool boolVariable;
    engine::FsmEvent isTrue;
    engine::FsmEvent isFalse;

protected:
    void Run() override;
};

// Sends `equalEvent` or `notEqualEvent` as the two texts are equal or not.
class StringCompare final : public RepeatingAction {
public:
    engine::FsmString stringVariable;
    engine::FsmString compareTo;
    engine::FsmEvent equalEvent;
    engine::FsmEvent notEqualEvent;

protected:
    void Run() override;
};

// A parameter an action writes must be a variable: a diagnostic otherwise.
template <class T>
void RequireVariable(const engine::FsmParam<T>& parameter, const char* field, engine::ReadContext& ctx);

}  // namespace Lumo
