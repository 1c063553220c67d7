#include "engine/widgets/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventData.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectMask2D.h"

namespace engine {

Canvas* GraphicRaycaster::GetCanvas() const { return GetGameObject().GetComponent<Canvas>(); }

Camera* GraphicRaycaster::GetEventCamera() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->GetEventCamera() : nullptr;
}

int GraphicRaycaster::GetSortOrderPriority() const {
    const Canvas* canvas = GetCanvas();
    return canvas && canvas->IsOverlay() ? canvas->GetSortingCanvas().GetSortingOrder() : INT_MIN;
}

int GraphicRaycaster::GetRenderOrderPriority() const { return GetSortOrderPriority(); }

const BaseRaycaster* GraphicRaycaster::GetRootRaycaster() const {
    const Canvas* canvas = GetCanvas();
    if (!canvas) return this;
    const Canvas* root = canvas->GetRootCanvas();
    const auto* rootRaycaster = root->GetGameObject().GetComponent<GraphicRaycaster>();
    return rootRaycaster ? rootRaycaster : this;
}

void GraphicRaycaster::Collect(GameObject& object, Vector2 screenPoint, const Camera* camera, int& depth, bool isRoot) {
    if (!object.IsActiveInHierarchy()) return;
    if (!isRoot) {
        // A nested canvas with its own raycaster answers for its graphics.
        const auto* nested = object.GetComponent<GraphicRaycaster>();
        if (nested && nested->IsActiveAndEnabled() && object.GetComponent<Canvas>()) return;
    }
    for (const auto& component : object.GetAllComponents()) {
        auto* graphic = FastCast<Graphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        const int graphicDepth = depth++;
        if (graphic->GetRaycastTarget() && graphic->Raycast(screenPoint, camera)) m_Hits.push_back({graphic, graphicDepth});
    }
    // Below a mask, only points inside it hit; depths still count, to match drawing.
    const auto* mask = object.GetComponent<RectMask2D>();
    const bool outsideMask = mask && mask->IsActiveAndEnabled() && !mask->Contains(screenPoint, camera);
    const std::size_t hitsBefore = m_Hits.size();
    const auto& children = object.GetChildren();
    for (std::size_t i = 0; i < children.size(); ++i) Collect(*children[i], screenPoint, camera, depth, false);
    if (outsideMask) m_Hits.resize(hitsBefore);
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    canvas->GetRootCanvas()->UpdateLayout();
    const Camera* camera = canvas->GetEventCamera();
    if (canvas->GetRenderMode() == RenderMode::WorldSpace && !camera) return;
    m_Hits.clear();
    int depth = 0;
    Collect(canvas->GetGameObject(), eventData.position, camera, depth, true);
    std::sort(m_Hits.begin(), m_Hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
    float distance = 0;
    if (camera) {
        const Transform& view = camera->GetTransform();
        const Vector3 forward = view.GetRotation() * Vector3(0, 0, 1);
        distance = glm::dot(canvas->GetTransform().GetPosition() - view.GetPosition(), forward);
    }
    int index = 0;
    for (const Hit& hit : m_Hits) {
        const Canvas& sorting = hit.graphic->GetCanvas()->GetSortingCanvas();
        RaycastResult result;
        result.gameObject = &hit.graphic->GetGameObject();
        result.module = this;
        result.distance = distance;
        result.index = index++;
        result.depth = hit.depth;
        result.sortingLayer = sorting.GetSortingLayerValue();
        result.sortingOrder = sorting.GetSortingOrder();
        result.screenPosition = eventData.position;
        result.worldNormal = canvas->GetTransform().GetRotation() * Vector3(0, 0, -1);
        results.push_back(result);
    }
    m_Hits.clear();
}

}  // namespace engine
