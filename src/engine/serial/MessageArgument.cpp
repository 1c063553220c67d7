/*
 * Classifies the value a message carries by its MessageArg kind, names kinds for diagnostics, and
 * unwraps text and object arguments; MessageArgument in the header uses ObjectOfArgument for its
 * GameObject* case.
 */
#include "engine/serial/MessageArgument.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

std::string_view MessageArgName(MessageArg kind) {
    switch (kind) {
        case MessageArg::None: return "no argument";
        case MessageArg::Bool: return "a bool";
        case MessageArg::Int: return "an int";
        case MessageArg::Float: return "a float";
        case MessageArg::Text: return "a text";
        case MessageArg::Object: return "an object";
    }
    return "?";
}

MessageArg MessageArgOf(const MessageValue& value) {
    return std::visit(
        [](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // The last branch takes whatever type is left, so an alternative added to MessageValue
            // counts as Object until it gets its own branch.
            if constexpr (std::is_same_v<V, std::monostate>) return MessageArg::None;
            else if constexpr (std::is_same_v<V, bool>) return MessageArg::Bool;
            else if constexpr (std::is_same_v<V, int>) return MessageArg::Int;
            else if constexpr (std::is_same_v<V, float>) return MessageArg::Float;
            else if constexpr (std::is_same_v<V, std::string>) return MessageArg::Text;
            else return MessageArg::Object;
        },
        value);
}

bool ContentArgumentFits(MessageArg declared, MessageArg given) {
    // One way only: an int fits a float, a float never fits an int, and None fits only None.
    return declared == given || (declared == MessageArg::Float && given == MessageArg::Int);
}

const std::string* TextArgument(const MessageValue& value) {
    // Static, so the pointer returned for no value outlives the call; a text's pointer lasts only
    // as long as `value` holds it.
    static const std::string kNone;
    if (std::holds_alternative<std::monostate>(value)) return &kNone;
    return std::get_if<std::string>(&value);
}

GameObject* ObjectOfArgument(Object* object) {
    // A null object fails both casts and gives nullptr, as does an Object of another class.
    if (auto* component = dynamic_cast<Component*>(object)) return &component->GetGameObject();
    return dynamic_cast<GameObject*>(object);
}

}  // namespace engine
