#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/MessageValue.h"

namespace engine {

class GameObject;

// What a message declared by a component takes: nothing, or one argument of a kind.
enum class MessageArg { None, Bool, Int, Float, Text, Object };

// "no argument", "an int", "a text", ... for diagnostics.
std::string_view MessageArgName(MessageArg kind);
// The kind of a value a message carries (None for no value).
MessageArg MessageArgOf(const MessageValue& value);
// Whether content may pass an argument of kind `given` to a message that takes
// `declared`: the same kind, or a whole number for a float.
bool ContentArgumentFits(MessageArg declared, MessageArg given);
// The scene object an object argument stands for: itself, or a component's object.
GameObject* ObjectOfArgument(Object* object);
// The text a value carries (an empty one for no value), or nullptr for another kind.
const std::string* TextArgument(const MessageValue& value);

// The C++ parameter types a declared message may take, and their kinds.
template <class A>
struct MessageArgKind;
template <> struct MessageArgKind<bool> { static constexpr MessageArg value = MessageArg::Bool; };
template <> struct MessageArgKind<int> { static constexpr MessageArg value = MessageArg::Int; };
template <> struct MessageArgKind<float> { static constexpr MessageArg value = MessageArg::Float; };
template <> struct MessageArgKind<std::string> { static constexpr MessageArg value = MessageArg::Text; };
template <> struct MessageArgKind<std::string_view> { static constexpr MessageArg value = MessageArg::Text; };
template <> struct MessageArgKind<Object*> { static constexpr MessageArg value = MessageArg::Object; };
template <> struct MessageArgKind<GameObject*> { static constexpr MessageArg value = MessageArg::Object; };

// The value as the parameter type A, or nothing when it is of another kind. No value gives
// A's empty value (messages from code and clip events may come without one); a whole
// number serves for a float; an object argument that is a component serves for its object.
// NOTE: a std::string_view points into `value`.
template <class A>
std::optional<A> MessageArgument(const MessageValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return A{};
    if constexpr (std::is_same_v<A, float>) {
        if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
    }
    if constexpr (std::is_same_v<A, std::string_view>) {
        if (const auto* text = std::get_if<std::string>(&value)) return std::string_view(*text);
        return std::nullopt;
    } else if constexpr (std::is_same_v<A, Object*>) {
        if (const auto* ref = std::get_if<Ref<Object>>(&value)) return ref->Get();
        return std::nullopt;
    } else if constexpr (std::is_same_v<A, GameObject*>) {
        if (const auto* ref = std::get_if<Ref<Object>>(&value)) return ObjectOfArgument(ref->Get());
        return std::nullopt;
    } else {
        if (const A* exact = std::get_if<A>(&value)) return *exact;
        return std::nullopt;
    }
}

}  // namespace engine
