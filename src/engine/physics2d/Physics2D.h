#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// Point queries over the enabled colliders of the running engine, and the list of those
// colliders that the trigger updates walk. There is no physics world: each query tests
// every enabled collider's shape in its current placement.
class Physics2D {
public:
    // Replaces the contents of `results` with the colliders that are enabled, on objects
    // active in the hierarchy and not being destroyed, whose object's layer is in
    // `layerMask`, and that contain the point. The order is the order in which the
    // colliders were enabled. Returns the number found.
    static int OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, int layerMask = -1);
    // The first collider OverlapPointAll would report, or nullptr.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = -1);

    // Whether an object layer is in a mask; layers outside 0..31 are in no mask.
    static bool IsLayerInMask(int layer, int layerMask);

    // Enabled colliders, in the order they were enabled.
    // NOTE: a collider leaves this list in OnDisable; do not hold the list across frames.
    static const std::vector<Collider2D*>& GetEnabledColliders();

private:
    friend class Collider2D;
    static void AddCollider(Collider2D& collider);
    // Takes the collider out of the list and has the trigger updates end its overlaps.
    static void RemoveCollider(Collider2D& collider);
    // Takes the collider out of the list only (it is being freed).
    static void ForgetCollider(Collider2D& collider);
};

}  // namespace engine
