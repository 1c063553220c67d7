/*
 * Resolves the text name of a target to exactly one live object. A prefixed target goes to its
 * registered kind; otherwise all loaded scenes are searched, by path if there is a slash and by
 * bare name if not. Matches are collected rather than stopping at the first, so that an ambiguous
 * name is reported instead of silently picking one.
 */
#include "engine/drive/TargetLookup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/drive/TargetKinds.h"

namespace engine::drive {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

// A copy of a template carries its name with "(Clone)"; scripts name it without.
bool NameMatches(const GameObject& object, std::string_view name) {
    const std::string& own = object.GetName();
    if (own == name) return true;
    // The exact length matters: "Panel" matches "Panel(Clone)", 5 + 7 = 12 characters, but not
    // "PanelA(Clone)", which also starts and ends the right way.
    return own.size() == name.size() + kCloneSuffix.size() && own.starts_with(name) && own.ends_with(kCloneSuffix);
}

// Every object below `object` (itself included) at the end of `path`.
void MatchPath(GameObject& object, std::string_view path, std::vector<GameObject*>& out) {
    // Leaving here skips the whole subtree, so children of an object being destroyed are not found
    // either.
    if (object.IsDestroying()) return;
    const std::size_t slash = path.find('/');
    // Without a slash substr takes the whole rest, the last part of the path. "Hall/Left/Door" is
    // matched against Hall, then "Left/Door" against each of its children.
    if (!NameMatches(object, path.substr(0, slash))) return;
    if (slash == std::string_view::npos) {
        out.push_back(&object);
        return;
    }
    for (const auto& child : object.GetChildren()) MatchPath(*child, path.substr(slash + 1), out);
}

void MatchName(GameObject& object, std::string_view name, std::vector<GameObject*>& out) {
    if (object.IsDestroying()) return;
    if (NameMatches(object, name)) out.push_back(&object);
    // The search continues below a match, so a Door inside another Door makes the name ambiguous.
    for (const auto& child : object.GetChildren()) MatchName(*child, name, out);
}

std::string Describe(const std::vector<GameObject*>& found) {
    std::string text;
    for (const GameObject* object : found) {
        // The scene is named too, since two scenes can hold the same path.
        text += (text.empty() ? "" : ", ") + PathOf(*object) + " in " + object->GetScene().GetName();
    }
    return text;
}

Result<GameObject*> FindPrefixed(std::string_view prefix, std::string_view id) {
    const Result<const ITargetKind*> kind = TargetKinds::Require(prefix);
    if (!kind) return kind.ToOutcome();
    return (*kind)->Find(id);
}

}  // namespace

Result<GameObject*> FindTarget(std::string_view target) {
    if (target.empty()) return Outcome::Failure("an empty target names no object");
    const std::size_t colon = target.find(':');
    const std::size_t slash = target.find('/');
    // A missing slash is npos, the largest value, so "bag:1001" passes this test. In "Hall/a:b"
    // the slash comes first and the colon is just part of a name.
    if (colon != std::string_view::npos && colon < slash) return FindPrefixed(target.substr(0, colon), target.substr(colon + 1));

    std::vector<GameObject*> found;
    SceneManager::ForEachLoadedScene([&](Scene& scene) {
        for (const auto& root : scene.GetRoots()) {
            if (slash == std::string_view::npos) MatchName(*root, target, found);
            else MatchPath(*root, target, found);
        }
        // "Scene/Root/Child": the same path inside the scene of that name.
        if (slash != std::string_view::npos && scene.GetName() == target.substr(0, slash)) {
            for (const auto& root : scene.GetRoots()) MatchPath(*root, target.substr(slash + 1), found);
        }
    });
    if (found.size() == 1) return found.front();
    if (found.empty()) {
        return Outcome::Failure(Str("no object ", slash == std::string_view::npos ? "named " : "at ", target,
                                    " in the loaded scenes"));
    }
    // Two doors give "Door names 2 objects (Hall/Left/Door in Main, Hall/Right/Door in Main); give
    // a longer path".
    return Outcome::Failure(Str(target, " names ", found.size(), " objects (", Describe(found), "); give a longer path"));
}

std::string PathOf(const GameObject& object) {
    std::string path = object.GetName();
    for (const GameObject* parent = object.GetParentObject(); parent; parent = parent->GetParentObject()) {
        // Parents are put in front while climbing: "Door", "Left/Door", "Hall/Left/Door". Names
        // stay complete, with any "(Clone)".
        path = parent->GetName() + "/" + path;
    }
    return path;
}

bool IsSelfOrDescendant(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* at = &object; at; at = at->GetParentObject()) {
        if (at == &ancestor) return true;
    }
    return false;
}

}  // namespace engine::drive
