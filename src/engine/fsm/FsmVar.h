#pragma once
#include <optional>

#include "engine/core/MessageValue.h"
#include "engine/fsm/FsmVariable.h"
#include "engine/serial/MessageArgument.h"

namespace engine {

// A parameter of any type, for actions that pass a value on (the argument of a message,
// the value for another machine's variable): none, a constant (a bool, an int, a float,
// a text or an object), or a variable of the machine of any type, read when it is used.
class FsmVar {
public:
    bool IsNone() const { return !m_Variable && std::holds_alternative<std::monostate>(m_Constant); }
    FsmVariable* GetVariable() const { return m_Variable; }
    const MessageValue& GetConstant() const { return m_Constant; }

    // What it carries, as a message argument; a vector has no such kind (nothing).
    std::optional<MessageArg> GetKind() const;
    // The value as a message argument (a vector gives none).
    MessageValue ToMessage() const;
    // Writes the value into `target`: same types, or a whole number into a float. False
    // (and nothing written) when it does not fit.
    bool AssignTo(FsmVariable& target) const;

    // Content use.
    void SetNone() {
        m_Variable = nullptr;
        m_Constant = std::monostate{};
    }
    void UseVariable(FsmVariable* variable) {
        m_Variable = variable;
        m_Constant = std::monostate{};
    }
    // NOTE: object constants are filled in once the whole tree exists, into this storage.
    MessageValue& ConstantStorage() {
        m_Variable = nullptr;
        return m_Constant;
    }

private:
    MessageValue m_Constant;
    FsmVariable* m_Variable = nullptr;  // NOTE: owned by the machine or the globals, which outlive the action
};

}  // namespace engine
