#pragma once
#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// The optional argument of a message sent by name (SendMessage, animation clip events,
// messages from the Java side).
using MessageValue = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

}  // namespace engine
