/*
 * Decides whether a touch on an object would arrive there, and words the reason when it would not.
 * The checks run from cheap to costly, and the first that fails gives the message: active state,
 * screen bounds, a platform view on top, then a raycast through the event system. The later checks
 * rely on the point the earlier ones established.
 */
#include "engine/drive/Aim.h"

#include <cmath>
#include <vector>

#include "engine/bridge/BridgeModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/drive/ScreenPoint.h"
#include "engine/drive/TargetLookup.h"
#include "engine/events/EventData.h"
#include "engine/events/EventSystem.h"

namespace engine::drive {
namespace {

// The outermost object on the way up that is switched off itself.
const GameObject& InactiveCause(const GameObject& object) {
    // The walk goes on to the root and keeps the last inactive object met: with Panel and its
    // child Row both off, a Button in Row reports Panel, the one to switch on first.
    const GameObject* cause = &object;
    for (const GameObject* at = &object; at; at = at->GetParentObject()) {
        if (!at->IsActiveSelf()) cause = at;
    }
    return *cause;
}

}  // namespace

std::string FormatPoint(Vector2 point) { return Str("(", std::lround(point.x), ", ", std::lround(point.y), ")"); }

Result<Vector2> Aim(const GameObject& target) {
    const std::string name = PathOf(target);
    if (!target.IsActiveInHierarchy()) {
        const GameObject& cause = InactiveCause(target);
        return Outcome::Failure(&cause == &target ? Str(name, " is hidden (inactive)")
                                                  : Str(name, " is hidden (", PathOf(cause), " is inactive)"));
    }
    const Result<Vector2> point = ScreenPointOf(target);
    if (!point) return point;
    const Vector2 at = *point;
    const int width = Screen::GetWidth();
    const int height = Screen::GetHeight();
    // The upper edges are exclusive: on a screen 1080 wide, x may be 0 but not 1080.
    if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(width) || at.y >= static_cast<float>(height)) {
        return Outcome::Failure(Str(name, " is off the screen at ", FormatPoint(at), " (the screen is ", width, "x", height, ")"));
    }
    if (const BridgeModule* platform = BridgeModule::Current()) {
        if (const std::string_view cover = platform->CoveringView(); !cover.empty()) {
            return Outcome::Failure(Str(name, " is covered by ", cover, " at ", FormatPoint(at)));
        }
    }
    EventSystem* events = EventSystem::GetCurrent();
    if (!events) return Outcome::Failure(Str("no event system takes input, so nothing reaches ", name));

    PointerEventData pointer(events);
    pointer.position = at;
    std::vector<RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    const GameObject* top = nullptr;
    // Hits without an object are skipped; the first one left counts as the topmost, so this relies
    // on the order RaycastAll gives.
    for (const RaycastResult& hit : hits) {
        if ((top = hit.GetGameObject())) break;
    }
    if (!top) return Outcome::Failure(Str("nothing takes a tap at ", FormatPoint(at), " where ", name, " is (no collider or raycast target there)"));
    // A hit on a child, such as a button's label, counts as reaching the target; a hit on its
    // parent counts as covered.
    if (!IsSelfOrDescendant(*top, target)) return Outcome::Failure(Str(name, " is covered by ", PathOf(*top), " at ", FormatPoint(at)));
    return at;
}

}  // namespace engine::drive
