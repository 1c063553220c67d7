#pragma once
#include <string>
#include <string_view>

#include "engine/drive/Outcome.h"

namespace engine {
class GameObject;
}

namespace engine::drive {

// What the game shows of an object, for expectations.

// The name of the active state of the object's machine: the one named `fsmName`, or its
// first one. "" while the machine has not started. Fails when there is no such machine,
// naming the machines the object has.
Result<std::string> ActiveStateOf(const GameObject& object, std::string_view fsmName = {});
// The same for the object a target names (FindTarget).
Result<std::string> ActiveStateOf(std::string_view target, std::string_view fsmName = {});

// The text of the object's Text widget, else of the first one below it (a button's
// label), inactive ones included.
Result<std::string> TextOf(const GameObject& object);

}  // namespace engine::drive
