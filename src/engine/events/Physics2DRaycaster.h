#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/events/BaseRaycaster.h"
#include "engine/events/RaycastResult.h"

namespace engine {

class Collider2D;

// Raycaster of a camera for 2D colliders: the colliders under the screen point, with the
// sorting layer and order of the SpriteRenderer on the hit object (none: Default, 0),
// topmost first (higher layer, then higher order, then nearer the camera). At most
// GetMaxRayIntersections hits are kept (0: no limit), the topmost ones.
// Derived raycasters can filter: RaycastHits gives the sorted hits before they reach
// the event system.
class Physics2DRaycaster : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* GetEventCamera() const override;

    int GetMaxRayIntersections() const { return m_MaxRayIntersections; }
    void SetMaxRayIntersections(int count) { m_MaxRayIntersections = count < 0 ? 0 : count; }
    // Object layers this raycaster sees, within the camera's culling mask.
    int GetEventMask() const { return m_EventMask; }
    void SetEventMask(int mask) { m_EventMask = mask; }

    void Awake() override;

protected:
    // Replaces `hits` with the sorted hits under the pointer.
    void RaycastHits(const PointerEventData& eventData, std::vector<RaycastResult>& hits);

private:
    std::vector<Collider2D*> m_Colliders;
    std::vector<RaycastResult> m_Hits;
    int m_MaxRayIntersections = 0;
    int m_EventMask = -1;
};

}  // namespace engine
