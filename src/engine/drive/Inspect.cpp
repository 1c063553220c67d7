/*
 * Reads what an object currently shows, its state machine's state or its text, without changing
 * it. The overload taking a target name resolves it first and then shares the object version's
 * lookup and messages.
 */
#include "engine/drive/Inspect.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/drive/TargetLookup.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/widgets/Text.h"

namespace engine::drive {

Result<std::string> ActiveStateOf(const GameObject& object, std::string_view fsmName) {
    if (const FsmComponent* machine = FsmComponent::Find(object, fsmName)) return machine->GetFsm().GetActiveStateName();
    // Reached only when no machine fits; the names are gathered for the message, as in "Door has
    // no machine named Lock (it has Main, Sound)".
    std::vector<FsmComponent*> machines;
    object.GetComponents(machines);
    std::string names;
    for (const FsmComponent* machine : machines) names += (names.empty() ? "" : ", ") + machine->GetFsmName();
    const std::string wanted = fsmName.empty() ? std::string("no state machine") : Str("no machine named ", fsmName);
    return Outcome::Failure(Str(PathOf(object), " has ", wanted, names.empty() ? std::string() : " (it has " + names + ")"));
}

Result<std::string> ActiveStateOf(std::string_view target, std::string_view fsmName) {
    const Result<GameObject*> object = FindTarget(target);
    if (!object) return object.ToOutcome();
    return ActiveStateOf(**object, fsmName);
}

Result<std::string> TextOf(const GameObject& object) {
    // The true argument makes the search include inactive objects, so a hidden label is still
    // read.
    if (const Text* text = object.GetComponentInChildren<Text>(true)) return text->GetText();
    return Outcome::Failure(Str(PathOf(object), " shows no text (no Text widget on it or below it)"));
}

}  // namespace engine::drive
