/*
 * Keeps a process-wide list of colliders and answers point queries by walking it from front to
 * back. Adding and forgetting are guarded by the collider's m_Listed flag, so the list holds no
 * duplicates and a repeated call does nothing. A query checks active state and layer for every
 * entry again before it tests the shape.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DModule.h"

namespace engine {
namespace {

std::vector<Collider2D*>& EnabledColliders() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

bool Queryable(const Collider2D& collider, int layerMask) {
    return collider.IsActiveAndEnabled() && Physics2D::IsLayerInMask(collider.GetGameObject().GetLayer(), layerMask);
}

}  // namespace

bool Physics2D::IsLayerInMask(int layer, int layerMask) {
    // The range check must come before the shift: shifting by a negative count, or by 32 or more,
    // is undefined. The mask -1 has all 32 bits set and so accepts layers 0 to 31.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(layerMask) & (1u << static_cast<unsigned>(layer))) != 0;
}

int Physics2D::OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, int layerMask) {
    results.clear();
    for (Collider2D* collider : EnabledColliders()) {
        if (Queryable(*collider, layerMask) && collider->OverlapPoint(point)) results.push_back(collider);
    }
    return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    for (Collider2D* collider : EnabledColliders()) {
        if (Queryable(*collider, layerMask) && collider->OverlapPoint(point)) return collider;
    }
    return nullptr;
}

const std::vector<Collider2D*>& Physics2D::GetEnabledColliders() { return EnabledColliders(); }

void Physics2D::AddCollider(Collider2D& collider) {
    if (collider.m_Listed) return;
    collider.m_Listed = true;
    EnabledColliders().push_back(&collider);
}

void Physics2D::RemoveCollider(Collider2D& collider) {
    // Unlisted first, so exit handlers run by EndContactsOf no longer find the collider in
    // queries.
    ForgetCollider(collider);
    if (Physics2DModule* module = Physics2DModule::Current()) module->EndContactsOf(collider);
}

void Physics2D::ForgetCollider(Collider2D& collider) {
    if (!collider.m_Listed) return;
    collider.m_Listed = false;
    std::erase(EnabledColliders(), &collider);
}

}  // namespace engine
