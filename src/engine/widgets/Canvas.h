#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayoutVersion.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

void RegisterWidgetTypes();

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A root canvas covers the screen: drawn over everything
// (overlay), or on a plane in front of a camera and sorted with that camera's sprites
// by its sorting layer and order. A nested canvas only groups, unless it overrides the
// sorting. The canvas keeps its own RectTransform sized to the screen in canvas units
// (pixels divided by the scale factor its CanvasScaler sets). Below it, children follow
// their anchors, and layout groups and size fitters run its layout pass.
class Canvas : public Component {
public:
    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& GetAllEnabled();

    RenderMode GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
    Camera* GetWorldCamera() const { return m_WorldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { m_WorldCamera = camera; }
    float GetPlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance) { m_PlaneDistance = distance; }
    const std::string& GetSortingLayerName() const { return m_SortingLayerName; }
    // An unknown layer is a diagnostic; the canvas then sorts on "Default".
    void SetSortingLayerName(std::string name);
    int GetSortingLayerValue() const { return m_SortingLayerValue; }
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    bool GetOverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { m_OverrideSorting = overrideSorting; }
    float GetScaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float scale) { LayoutVersion::Set(m_ScaleFactor, scale > 0 ? scale : 1); }
    float GetReferencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float ppu) { LayoutVersion::Set(m_ReferencePixelsPerUnit, ppu > 0 ? ppu : 100); }

    bool IsRootCanvas() const;
    Canvas* GetRootCanvas() const;
    // The camera pointer events and drawing go through: nullptr for overlays and for
    // camera canvases without a camera (they behave as overlays).
    Camera* GetEventCamera() const;
    bool IsOverlay() const { return GetEventCamera() == nullptr && m_RenderMode != RenderMode::WorldSpace; }
    // The sorting used for this canvas's graphics: its own when root or overriding,
    // otherwise its parent canvas's.
    const Canvas& GetSortingCanvas() const;
    // Nearest canvas on the object or its ancestors.
    static Canvas* FindFor(const GameObject& object);

    RectTransform& GetRectTransform() const;
    // Places and sizes a root canvas for the screen (and camera) of this frame, then runs
    // its layout pass (LayoutRebuilder) when anything it reads has changed since the pass
    // last ran and settled (LayoutVersion). Called before raycasts and before drawing.
    void UpdateLayout();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Scene references are read straight into their fields.
    friend void RegisterWidgetTypes();
    void FitToScreen();

    Ref<Camera> m_WorldCamera;
    std::string m_SortingLayerName = "Default";
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    float m_PlaneDistance = 100;
    float m_ScaleFactor = 1;
    float m_ReferencePixelsPerUnit = 100;
    int m_SortingLayerValue = 0;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    // The layout version at which the layout pass last ran and changed nothing.
    std::uint64_t m_LaidOutAt = 0;
};

}  // namespace engine
