/*
 * Translates between objects on the screen and the names a walkthrough script uses for them. A
 * point is raycast through the current event system and the first suitable hit is given a name,
 * which the same lookup can later turn back into the object. The closing checks use the same
 * naming to write down the scene, its state machines and the bag as they are at the time of the
 * call.
 */
#include "RecordTargets.h"

#include "engine/bridge/BridgeModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/drive/TargetKinds.h"
#include "engine/drive/TargetLookup.h"
#include "engine/events/EventData.h"
#include "engine/events/EventSystem.h"
#include "engine/fsm/FsmComponent.h"

namespace escape_player {
namespace {

// The prefix of the bag's cells as targets ("bag:1001").
constexpr const char* kBag = "bag";

// A script word: quoted when it holds a space.
std::string Word(const std::string& text) { return text.find(' ') == std::string::npos ? text : "\"" + text + "\""; }

// Bag cells are tried first, so an icon inside the cell of item 1001 is named "bag:1001" rather
// than by its own name.
std::string NameOf(const engine::GameObject& object) {
    if (const engine::drive::ITargetKind* bag = engine::drive::TargetKinds::Find(kBag)) {
        for (const std::string& id : bag->Ids()) {
            const auto cell = bag->Find(id);
            if (cell && engine::drive::IsSelfOrDescendant(object, **cell)) return std::string(kBag) + ":" + id;
        }
    }
    // The shortest of its names that finds it alone: its own, its path, its path led by its
    // scene's name.
    std::string name = object.GetName();
    // Cuts the suffix at the very end only: in "Key(Clone)" it starts at 3 and 3 + 7 is the length
    // 10, leaving "Key", while "Key(Clone)2" stays whole.
    if (const std::size_t clone = name.rfind("(Clone)"); clone != std::string::npos && clone + 7 == name.size()) name.resize(clone);
    const std::string path = engine::drive::PathOf(object);
    const std::string inScene = object.GetScene().GetName() + "/" + path;
    for (const std::string& candidate : {name, path, inScene}) {
        // Finding something is not enough: the name must lead back to this very object, or a
        // replay would aim at a namesake.
        if (const auto found = engine::drive::FindTarget(candidate); found && *found == &object) return Word(candidate);
    }
    // No candidate led back to the object; the longest name is the closest description left.
    return Word(inScene);
}

// The reverse of NameOf, giving null when nothing matches.
const engine::GameObject* Resolve(const std::string& target) {
    if (target.empty()) return nullptr;
    // Undoes the quoting of Word: "Old Key" with its quotes has 9 characters, and the 7 from index
    // 1 are kept.
    const std::string unquoted = target.front() == '"' ? target.substr(1, target.size() - 2) : target;
    if (unquoted.rfind(std::string(kBag) + ":", 0) == 0) {
        const engine::drive::ITargetKind* bag = engine::drive::TargetKinds::Find(kBag);
        if (!bag) return nullptr;
        // Skips the prefix and its colon, 3 + 1 characters, so "bag:1001" is looked up as "1001".
        const auto cell = bag->Find(unquoted.substr(std::char_traits<char>::length(kBag) + 1));
        return cell ? *cell : nullptr;
    }
    const auto found = engine::drive::FindTarget(unquoted);
    return found ? *found : nullptr;
}

}  // namespace

std::string RecordTargetAt(engine::Vector2 point, const std::string& skip) {
    engine::EventSystem* events = engine::EventSystem::GetCurrent();
    if (!events) return {};
    engine::PointerEventData pointer(events);
    pointer.position = point;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    // An empty or no longer resolvable `skip` gives null, and then no hit is passed over.
    const engine::GameObject* skipped = Resolve(skip);
    for (const engine::RaycastResult& hit : hits) {
        const engine::GameObject* object = hit.GetGameObject();
        if (!object || (skipped && engine::drive::IsSelfOrDescendant(*object, *skipped))) continue;
        return NameOf(*object);
    }
    return {};
}

bool GameIsCovered() {
    const engine::BridgeModule* platform = engine::BridgeModule::Current();
    return platform && !platform->CoveringView().empty();
}

std::vector<std::string> RecordClosingChecks() {
    engine::Scene& scene = engine::SceneManager::GetActiveScene();
    std::vector<std::string> checks = {"expect scene " + scene.GetName()};
    std::vector<engine::FsmComponent*> machines;
    for (const auto& root : scene.GetRoots()) root->GetComponentsInChildren(machines, true);
    for (const engine::FsmComponent* machine : machines) {
        const engine::GameObject& object = machine->GetGameObject();
        // `expect state` reads an object's first machine.
        if (engine::FsmComponent::Find(object) != machine) continue;
        const std::string& state = machine->GetFsm().GetActiveStateName();
        if (!state.empty()) checks.push_back("expect state " + NameOf(object) + " " + Word(state));
    }
    if (const engine::drive::ITargetKind* bag = engine::drive::TargetKinds::Find(kBag)) {
        std::string line = "expect bag";
        for (const std::string& id : bag->Ids()) line += " " + id;
        // "expect bag" is 10 characters long, so a longer line means at least one id was added and
        // an empty bag gives no check.
        if (line.size() > 10) checks.push_back(line);
    }
    return checks;
}

}  // namespace escape_player
