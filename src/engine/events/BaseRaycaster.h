#pragma once
#include <climits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Camera;
class PointerEventData;
struct RaycastResult;

// Finds the objects of one kind (UI graphics of a canvas, 2D colliders seen by a camera)
// under a pointer. Every enabled raycaster takes part in the event system's RaycastAll.
class BaseRaycaster : public Component {
public:
    // Appends the hits under the pointer to results (it does not clear them).
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera whose view the hits belong to; nullptr for screen overlays.
    virtual Camera* GetEventCamera() const = 0;
    // Raycasters with a higher priority win over others when their results are compared
    // (overlay canvases use their sorting order); INT_MIN means no priority.
    virtual int GetSortOrderPriority() const { return INT_MIN; }
    virtual int GetRenderOrderPriority() const { return INT_MIN; }
    // The outermost raycaster this one belongs to (a nested canvas answers its root's);
    // hit depths are only compared between results of one root.
    virtual const BaseRaycaster* GetRootRaycaster() const { return this; }

    // Enabled raycasters in the order they were enabled.
    static const std::vector<BaseRaycaster*>& GetAll();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
