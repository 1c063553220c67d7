#pragma once
#include <string>
#include <string_view>

#include "engine/core/MessageValue.h"
#include "engine/serial/MessageArgument.h"

namespace engine {

class Component;
class GameObject;

// Delivers a message a component's registered type declares (TypeBuilder::Message);
// false when the type declares no such message. Installed as the message router.
bool DeliverDeclaredMessage(Component& receiver, std::string_view message, const MessageValue& value);

// Why content cannot send `message` with an argument of kind `given` to `target`: ""
// when a component of it declares the message with an argument that fits, else a
// diagnostic naming the target by its path and saying what it answers.
std::string CheckMessageReceiver(const GameObject& target, std::string_view message, MessageArg given);

}  // namespace engine
