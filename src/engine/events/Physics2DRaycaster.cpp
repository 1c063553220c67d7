/*
 * Turns a screen position into a world point through the camera on the same object, collects the
 * 2D colliders there and ranks them topmost first. Raycast builds the ranked list in a member
 * buffer and appends it to the caller's results. The buffers are reused between calls to save
 * allocations.
 */
#include "engine/events/Physics2DRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/events/EventData.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void Physics2DRaycaster::Awake() {
    m_Colliders.reserve(64);
    m_Hits.reserve(64);
}

Camera* Physics2DRaycaster::GetEventCamera() const { return GetGameObject().GetComponent<Camera>(); }

void Physics2DRaycaster::RaycastHits(const PointerEventData& eventData, std::vector<RaycastResult>& hits) {
    hits.clear();
    const Camera* camera = GetEventCamera();
    // The hits are already cleared, so each early return means nothing was hit.
    if (!camera || !camera->IsActiveAndEnabled()) return;
    const Vector2 screen = eventData.position;
    // The far edges are inclusive: on a 1920 pixel wide camera x = 1920 still counts.
    if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(camera->GetPixelWidth()) ||
        screen.y > static_cast<float>(camera->GetPixelHeight())) {
        return;
    }
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    Physics2D::OverlapPointAll({world.x, world.y}, m_Colliders, camera->GetCullingMask() & m_EventMask);
    const Transform& view = camera->GetTransform();
    const Vector3 forward = view.GetRotation() * Vector3(0, 0, 1);
    for (std::size_t i = 0; i < m_Colliders.size(); ++i) {
        Collider2D* collider = m_Colliders[i];
        GameObject& object = collider->GetGameObject();
        RaycastResult hit;
        hit.gameObject = &object;
        hit.module = this;
        const Vector3 position = object.GetTransform().GetPosition();
        // Depth along the view axis, not straight-line distance: a camera at z = -10 looking along
        // +z sees an object at z = 2 at 12, whatever its x and y.
        hit.distance = glm::dot(position - view.GetPosition(), forward);
        hit.worldPosition = {world.x, world.y, position.z};
        hit.worldNormal = -forward;
        hit.screenPosition = screen;
        // A disabled renderer counts as none, so the hit keeps its default layer and order.
        if (const auto* renderer = object.GetComponent<SpriteRenderer>(); renderer && renderer->IsActiveAndEnabled()) {
            hit.sortingLayer = renderer->GetSortingLayerValue();
            hit.sortingOrder = renderer->GetSortingOrder();
        }
        hit.sequence = static_cast<int>(i);
        hits.push_back(hit);
    }
    m_Colliders.clear();
    std::sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.sequence < b.sequence;
    });
    // Cut only after sorting, so the hits dropped are the lowest ones.
    if (m_MaxRayIntersections > 0 && static_cast<int>(hits.size()) > m_MaxRayIntersections) {
        hits.resize(static_cast<std::size_t>(m_MaxRayIntersections));
    }
    // The final rank, which EventSystem::RaycastComparer uses to keep this order among hits that
    // tie on everything before it.
    for (std::size_t i = 0; i < hits.size(); ++i) hits[i].index = static_cast<int>(i);
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    RaycastHits(eventData, m_Hits);
    results.insert(results.end(), m_Hits.begin(), m_Hits.end());
    m_Hits.clear();
}

}  // namespace engine
