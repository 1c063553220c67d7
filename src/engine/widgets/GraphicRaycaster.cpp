/*
 * Finds the graphics of one canvas under the pointer and reports them topmost first. Raycast
 * brings the layout up to date, makes one world ray and has Collect walk the tree, numbering
 * graphics in the order visited; the hits are then sorted and turned into results. Collect leaves
 * its hits in m_Hits, a member reused between calls, so Raycast must not be entered again on the
 * same raycaster while it runs.
 */
#include "engine/widgets/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventData.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectMask2D.h"
#include "engine/widgets/ScreenRay.h"

namespace engine {

Canvas* GraphicRaycaster::GetCanvas() const { return GetGameObject().GetComponent<Canvas>(); }

Camera* GraphicRaycaster::GetEventCamera() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->GetEventCamera() : nullptr;
}

int GraphicRaycaster::GetSortOrderPriority() const {
    const Canvas* canvas = GetCanvas();
    // Canvases that are not overlays get the lowest int, so no overlay ranks below them.
    return canvas && canvas->IsOverlay() ? canvas->GetSortingCanvas().GetSortingOrder() : INT_MIN;
}

int GraphicRaycaster::GetRenderOrderPriority() const { return GetSortOrderPriority(); }

// Falls back to this raycaster when there is no canvas or the root canvas has no raycaster.
const BaseRaycaster* GraphicRaycaster::GetRootRaycaster() const {
    const Canvas* canvas = GetCanvas();
    if (!canvas) return this;
    const Canvas* root = canvas->GetRootCanvas();
    const auto* rootRaycaster = root->GetGameObject().GetComponent<GraphicRaycaster>();
    return rootRaycaster ? rootRaycaster : this;
}

// The depth runs on through the whole walk, parents before children and earlier siblings first. A
// panel gets 0, its first child 1, that child's own child 2, and the panel's second child 3. The
// caller passes isRoot for the canvas's own object, which would otherwise be taken for a nested
// canvas and skipped.
void GraphicRaycaster::Collect(GameObject& object, const ScreenRay& ray, int& depth, bool isRoot) {
    if (!object.IsActiveInHierarchy()) return;
    // One pass over the components (every event visits every object under the canvas). The
    // first is always the transform, which is none of the kinds looked for.
    const int depthBefore = depth;
    const std::size_t hitsBefore = m_Hits.size();
    const RectMask2D* mask = nullptr;
    const GraphicRaycaster* nested = nullptr;
    bool hasCanvas = false;
    const auto& components = object.GetAllComponents();
    for (std::size_t i = 1; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (auto* graphic = FastCast<Graphic*>(component)) {
            if (!graphic->IsActiveAndEnabled()) continue;
            // Numbered before the target test, so graphics that ignore the pointer still take a
            // depth; disabled ones take none.
            const int graphicDepth = depth++;
            if (graphic->GetRaycastTarget() && graphic->Raycast(ray)) m_Hits.push_back({graphic, graphicDepth});
        } else if (auto* found = FastCast<RectMask2D*>(component)) {
            if (!mask) mask = found;
        } else if (!isRoot) {
            if (auto* raycaster = FastCast<GraphicRaycaster*>(component)) {
                if (!nested) nested = raycaster;
            } else if (FastCast<Canvas*>(component)) {
                hasCanvas = true;
            }
        }
    }
    // A nested canvas with its own raycaster answers for its graphics.
    if (nested && nested->IsActiveAndEnabled() && hasCanvas) {
        // Graphics on this object may already have been counted by the loop, so both the depth and
        // the hits go back to where they stood.
        depth = depthBefore;
        m_Hits.resize(hitsBefore);
        return;
    }
    // Below a mask, only points inside it hit; depths still count, to match drawing.
    const bool outsideMask = mask && mask->IsActiveAndEnabled() && !mask->Contains(ray);
    const std::size_t ownHits = m_Hits.size();
    const auto& children = object.GetChildren();
    for (std::size_t i = 0; i < children.size(); ++i) Collect(*children[i], ray, depth, false);
    // Drops only what the children added: with 3 hits before them and 5 after, 3 remain. The
    // mask's own object can still be hit.
    if (outsideMask) m_Hits.resize(ownHits);
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    // The hit tests read rects, which could be stale without this. The root is asked because a
    // nested canvas returns from UpdateLayout at once.
    canvas->GetRootCanvas()->UpdateLayout();
    const Camera* camera = canvas->GetEventCamera();
    if (canvas->GetRenderMode() == RenderMode::WorldSpace && !camera) return;
    m_Hits.clear();
    int depth = 0;
    // The pointer's world ray is made once here, not again for every graphic and mask.
    Collect(canvas->GetGameObject(), ScreenRay::Through(eventData.position, camera), depth, true);
    // No two hits share a depth, so the unstable sort still gives a fixed order.
    std::sort(m_Hits.begin(), m_Hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
    float distance = 0;
    if (camera) {
        const Transform& view = camera->GetTransform();
        const Vector3 forward = view.GetRotation() * Vector3(0, 0, 1);
        // Measured along the view direction to the canvas's position, and shared by all hits. A
        // camera at z -10 facing +z and a canvas at z 5 give 15; without a camera it stays 0.
        distance = glm::dot(canvas->GetTransform().GetPosition() - view.GetPosition(), forward);
    }
    int index = 0;
    // Hits come in runs from one canvas; its sorting canvas is looked up once a run.
    const Canvas* runCanvas = nullptr;
    const Canvas* sorting = nullptr;
    for (const Hit& hit : m_Hits) {
        const Canvas* hitCanvas = hit.graphic->GetCanvas();
        if (hitCanvas != runCanvas) {
            runCanvas = hitCanvas;
            sorting = &hitCanvas->GetSortingCanvas();
        }
        RaycastResult result;
        result.gameObject = &hit.graphic->GetGameObject();
        result.module = this;
        result.distance = distance;
        result.index = index++;
        result.depth = hit.depth;
        result.sortingLayer = sorting->GetSortingLayerValue();
        result.sortingOrder = sorting->GetSortingOrder();
        result.screenPosition = eventData.position;
        // Points back towards the viewer, as forward is +z.
        result.worldNormal = canvas->GetTransform().GetRotation() * Vector3(0, 0, -1);
        // Appended, so results already in the caller's list are kept.
        results.push_back(result);
    }
    // Leaves no graphic pointers behind that could outlive their objects.
    m_Hits.clear();
}

}  // namespace engine
