#pragma once
#include <string>
#include <string_view>

#include "engine/drive/Outcome.h"

namespace engine {
class GameObject;
}

namespace engine::drive {

// Finds the object a target names, the way scripts and tests name them:
// - "Hall/CabinetLeft/Door": a path from a root object of any loaded scene (the
//   persistent one, with the UI canvas, included), or from the roots of the loaded scene
//   named by the first part;
// - "CabinetLeft": a name that only one object of the loaded scenes carries;
// - "bag:1001": whatever the target kind registered for the prefix answers.
// A part of a name may leave out the "(Clone)" that a copy of a template carries
// ("NBUICanvas/PanelA" finds "NBUICanvas(Clone)/PanelA(Clone)"). Inactive objects are
// found too (a script may expect one to be inactive); objects being destroyed are not.
// Nothing found, or more than one, is a failure that says which.
Result<GameObject*> FindTarget(std::string_view target);

// "Canvas/Panel": the object's path from the root of its scene.
std::string PathOf(const GameObject& object);

// Whether `object` is `ancestor` or lies below it.
bool IsSelfOrDescendant(const GameObject& object, const GameObject& ancestor);

}  // namespace engine::drive
