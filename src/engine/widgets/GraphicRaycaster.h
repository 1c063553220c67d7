#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/events/BaseRaycaster.h"

namespace engine {

class Canvas;
class Graphic;
struct ScreenRay;

// Raycaster of a canvas: the graphics under a screen point that are raycast targets and
// pass their raycast filters, topmost (latest drawn) first, with the canvas's sorting
// layer and order. Nested canvases with their own raycaster are left to it.
class GraphicRaycaster : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* GetEventCamera() const override;
    // Overlay canvases are compared by their sorting order before anything else.
    int GetSortOrderPriority() const override;
    int GetRenderOrderPriority() const override;
    const BaseRaycaster* GetRootRaycaster() const override;

    Canvas* GetCanvas() const;

private:
    struct Hit {
        Graphic* graphic;
        int depth;
    };
    void Collect(GameObject& object, const ScreenRay& ray, int& depth, bool isRoot);

    std::vector<Hit> m_Hits;
};

}  // namespace engine
