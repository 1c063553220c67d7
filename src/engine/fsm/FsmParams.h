#pragma once
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/fsm/FsmVariable.h"

namespace engine {

class FsmComponent;

// A parameter of a state action: a constant, a reference to a variable of the machine (or
// a global one) of the same type, or none. Actions read it when they run, so a variable
// parameter sees the variable's current value.
//     FsmInt count = 3;        // a constant by default
//     FsmFloat delay;          // none until content sets it
template <class T>
class FsmParam {
public:
    using ValueType = T;
    static constexpr FsmVarType kType = FsmVarTypeOf<T>::value;

    FsmParam() = default;
    FsmParam(T constant) : m_Constant(std::move(constant)), m_Mode(Mode::Constant) {}

    bool IsNone() const { return m_Mode == Mode::None; }
    bool IsVariable() const { return m_Mode == Mode::Variable; }
    bool IsConstant() const { return m_Mode == Mode::Constant; }

    // The variable's value, the constant, or the type's empty value when none.
    const T& GetValue() const { return m_Mode == Mode::Variable ? m_Variable->Get<T>() : m_Constant; }
    // Writes the variable, or the constant (a none parameter becomes a constant).
    void SetValue(T value) {
        if (m_Mode == Mode::Variable) {
            m_Variable->Set(std::move(value));
        } else {
            m_Constant = std::move(value);
            m_Mode = Mode::Constant;
        }
    }
    // For object parameters: the object, or nullptr.
    auto Get() const {
        if constexpr (std::is_same_v<T, Ref<GameObject>> || std::is_same_v<T, Ref<Object>>) {
            return GetValue().Get();
        } else {
            return GetValue();
        }
    }

    FsmVariable* GetVariable() const { return m_Mode == Mode::Variable ? m_Variable : nullptr; }
    // The variable must have the parameter's type.
    void UseVariable(FsmVariable* variable) {
        assert(variable && variable->GetType() == kType && "a parameter takes a variable of its own type");
        if (!variable || variable->GetType() != kType) return;
        m_Variable = variable;
        m_Mode = Mode::Variable;
    }
    void SetNone() {
        m_Mode = Mode::None;
        m_Variable = nullptr;
        m_Constant = T{};
    }
    // Content use: the constant, read in place (references are filled in later).
    T& ConstantStorage() {
        m_Mode = Mode::Constant;
        m_Variable = nullptr;
        return m_Constant;
    }

private:
    enum class Mode : unsigned char { None, Constant, Variable };
    T m_Constant{};
    FsmVariable* m_Variable = nullptr;  // NOTE: owned by the machine or the globals, which outlive the action
    Mode m_Mode = Mode::None;
};

using FsmInt = FsmParam<int>;
using FsmFloat = FsmParam<float>;
using FsmBool = FsmParam<bool>;
using FsmString = FsmParam<std::string>;
using FsmVector3 = FsmParam<Vector3>;
using FsmGameObject = FsmParam<Ref<GameObject>>;
using FsmObject = FsmParam<Ref<Object>>;

// A target object that is the machine's own object unless content names another.
class FsmOwnerDefault {
public:
    bool UsesOwner() const { return m_UseOwner; }
    void UseOwner() {
        m_UseOwner = true;
        m_GameObject.SetNone();
    }
    FsmGameObject& SpecifyGameObject() {
        m_UseOwner = false;
        return m_GameObject;
    }
    const FsmGameObject& GetGameObject() const { return m_GameObject; }

private:
    FsmGameObject m_GameObject;
    bool m_UseOwner = true;
};

// An event of a machine named in an action; none when empty.
class FsmEvent {
public:
    FsmEvent() = default;
    FsmEvent(std::string name) : m_Name(std::move(name)) {}
    FsmEvent(const char* name) : m_Name(name) {}
    bool IsNone() const { return m_Name.empty(); }
    const std::string& GetName() const { return m_Name; }

private:
    std::string m_Name;
};

// Where an action sends an event: its own machine, the machines of an object (all, or
// the one of a name), one machine component, or every running machine.
struct FsmEventTarget {
    enum class Kind { Self, GameObject, FsmComponent, Broadcast };
    Kind kind = Kind::Self;
    FsmOwnerDefault gameObject;
    FsmString fsmName;
    Ref<FsmComponent> fsmComponent;
};

}  // namespace engine
