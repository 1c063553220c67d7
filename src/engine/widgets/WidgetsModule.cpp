/*
 * Lays out the root canvases and turns the objects under them into draw items. EmitDraws takes a
 * camera, or null for the overlay pass, and hands the canvases of that pass to EmitCanvas, which
 * sets the sort keys and starts EmitObject on a depth-first walk. The keys travel by value, so a
 * nested canvas or a mask changes them for what lies below it and not for its siblings. The depth
 * counter travels by reference and runs on through the whole canvas.
 */
#include "engine/widgets/WidgetsModule.h"

#include <algorithm>

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectMask2D.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/TextTable.h"

namespace engine {

WidgetsModule::WidgetsModule(RenderSystem* renderer)
    : m_Renderer(renderer), m_Localization(Localization::CodeFor(Application::GetSystemLanguage())) {
    TextTable::RegisterCategory();
    if (m_Renderer) m_Renderer->AddSource(this);
}

WidgetsModule::~WidgetsModule() {
    // The renderer must still exist here, as the module holds a plain pointer to it.
    if (m_Renderer) m_Renderer->RemoveSource(this);
}

void WidgetsModule::EmitDraws(DrawList& list, const Camera* camera, int cameraRank) {
    const auto& canvases = Canvas::GetAllEnabled();
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Canvas& canvas = *canvases[i];
        // Nested canvases are reached through their root's tree; taking them here too would draw
        // them twice.
        if (!canvas.IsActiveAndEnabled() || !canvas.IsRootCanvas()) continue;
        // Runs even for a canvas this pass will not draw, and before its camera, position and
        // scale are read below.
        canvas.UpdateLayout();
        const Camera* eventCamera = canvas.GetEventCamera();
        if (!camera) {
            if (canvas.IsOverlay()) EmitCanvas(list, canvas, Matrix4x4(1), cameraRank, 0);
        } else if (eventCamera == camera) {
            const Transform& view = camera->GetTransform();
            // Distance along the camera's forward axis, not in a straight line: for an unturned
            // camera at (0, 0, -10), a canvas at (3, 0, 5) has depth 15.
            const float depth = glm::dot(canvas.GetTransform().GetPosition() - view.GetPosition(), view.GetRotation() * Vector3(0, 0, 1));
            EmitCanvas(list, canvas, camera->GetWorldToScreenMatrix(), cameraRank, depth);
        }
    }
}

void WidgetsModule::EmitCanvas(DrawList& list, Canvas& canvas, const Matrix4x4& toScreen, int cameraRank, float depth) {
    DrawItem keys;
    keys.cameraRank = cameraRank;
    keys.layer = cameraRank == DrawList::kOverlayRank ? 0 : canvas.GetSortingLayerValue();
    keys.order = canvas.GetSortingOrder();
    keys.depth = depth;
    keys.group = list.NextGroup();
    const float rootScale = canvas.GetTransform().GetLossyScale().y;
    // A scale factor of 2 and a root scale of 0.02 give 100. A root scale of 0 cannot be divided
    // by and gives 1.
    const float pixelsPerUnit = rootScale != 0 ? canvas.GetScaleFactor() / rootScale : 1;
    int graphicDepth = 0;
    EmitObject(list, canvas.GetGameObject(), toScreen, canvas.GetTransform().GetLocalToWorldMatrix(), pixelsPerUnit, keys,
               graphicDepth, true);
}

void WidgetsModule::EmitObject(DrawList& list, GameObject& object, const Matrix4x4& toScreen, const Matrix4x4& toWorld,
                               float pixelsPerUnit, DrawItem keys, int& graphicDepth, bool isRoot) {
    if (!object.IsActiveInHierarchy()) return;
    if (!isRoot) {
        const auto* nested = object.GetComponent<Canvas>();
        if (nested && nested->IsActiveAndEnabled() && nested->GetOverrideSorting()) {
            // Camera rank, depth and clip stay inherited, so a mask higher up still clips a nested
            // canvas with its own sorting.
            if (keys.cameraRank != DrawList::kOverlayRank) keys.layer = nested->GetSortingLayerValue();
            keys.order = nested->GetSortingOrder();
            keys.group = list.NextGroup();
        }
    }
    for (const auto& component : object.GetAllComponents()) {
        auto* graphic = FastCast<Graphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        graphic->SetDepth(graphicDepth++);
        graphic->EmitDraw(list, toScreen, toWorld, pixelsPerUnit, keys);
    }
    // A mask clips what lies below it (its own graphic is not clipped by itself).
    const auto* mask = object.GetComponent<RectMask2D>();
    const auto* rect = FastCast<const RectTransform*>(&object.GetTransform());
    if (mask && mask->IsActiveAndEnabled() && rect) {
        Vector3 corners[4];
        rect->GetLocalCorners(corners);
        for (Vector3& c : corners) c = Vector3(toWorld * Vector4(c, 1));
        // The clip is the upright box around the four corners, so a turned mask clips to more than
        // its own shape.
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (const Vector3& c : corners) {
            const Vector4 p = toScreen * Vector4(c, 1);
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        if (keys.clipped) {
            minX = std::max(minX, keys.clip.xMin()), maxX = std::min(maxX, keys.clip.xMax());
            minY = std::max(minY, keys.clip.yMin()), maxY = std::min(maxY, keys.clip.yMax());
        }
        keys.clipped = true;
        // Nested masks intersect: x from 0 to 100 outside and 50 to 150 here leave 50 to 100.
        // Masks that do not meet, such as 0 to 100 and 150 to 200, would give a width of -50,
        // which is held at 0.
        keys.clip = {minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
    }
    const auto& children = object.GetChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i];
        if (!child.IsActiveInHierarchy()) continue;
        EmitObject(list, child, toScreen, child.GetTransform().GetLocalToWorldMatrix(), pixelsPerUnit, keys, graphicDepth, false);
    }
}

}  // namespace engine
