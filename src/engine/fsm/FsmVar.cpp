/*
 * Converts an action parameter, either a constant or a machine variable, into a message argument
 * or another variable's value. A set variable takes precedence and is read at the time of the
 * call.
 */
#include "engine/fsm/FsmVar.h"

namespace engine {
namespace {

// A vector becomes none, and a GameObject reference is widened to an Object reference, the one
// form in which messages carry objects.
MessageValue MessageOf(const FsmVariable::Value& value) {
    return std::visit(
        [](const auto& v) -> MessageValue {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, Vector3>) return std::monostate{};
            else if constexpr (std::is_same_v<V, Ref<GameObject>>) return Ref<Object>(v.Get());
            else return v;
        },
        value);
}

}  // namespace

// Looks at the variable's type, not its value, so it can be asked at load time.
std::optional<MessageArg> FsmVar::GetKind() const {
    if (!m_Variable) return MessageArgOf(m_Constant);
    switch (m_Variable->GetType()) {
        case FsmVarType::Int: return MessageArg::Int;
        case FsmVarType::Float: return MessageArg::Float;
        case FsmVarType::Bool: return MessageArg::Bool;
        case FsmVarType::String: return MessageArg::Text;
        case FsmVarType::GameObject:
        case FsmVarType::Object: return MessageArg::Object;
        case FsmVarType::Vector: return std::nullopt;
    }
    return std::nullopt;
}

MessageValue FsmVar::ToMessage() const { return m_Variable ? MessageOf(m_Variable->GetValue()) : m_Constant; }

bool FsmVar::AssignTo(FsmVariable& target) const {
    if (m_Variable && m_Variable->GetType() == target.GetType()) {
        // Same type: vectors too, which have no message form.
        std::visit([&](const auto& v) { target.Set(v); }, m_Variable->GetValue());
        return true;
    }
    // Types differ or the source is a constant, so the value goes through its message form. None
    // fails here, and so does a vector, since the target is not one.
    const MessageValue value = ToMessage();
    return std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return false;
            } else if constexpr (std::is_same_v<V, Ref<Object>>) {
                if (target.GetType() == FsmVarType::GameObject) target.SetGameObject(ObjectOfArgument(v.Get()));
                else if (target.GetType() == FsmVarType::Object) target.SetObject(v.Get());
                else return false;
                return true;
            } else if constexpr (std::is_same_v<V, int>) {
                // The one numeric conversion: an int 3 is stored as 3.0 in a float variable, while
                // a float is refused by an int variable.
                if (target.GetType() == FsmVarType::Float) target.SetFloat(static_cast<float>(v));
                else if (target.GetType() == FsmVarType::Int) target.SetInt(v);
                else return false;
                return true;
            } else {
                if (target.GetType() != FsmVarTypeOf<V>::value) return false;
                target.Set(v);
                return true;
            }
        },
        value);
}

}  // namespace engine
