#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/widgets/ScreenRay.h"

namespace engine {

class Camera;

// The transform of UI objects: a rectangle placed relative to its parent's rectangle by
// anchors (fractions of the parent's rect), a pivot (fraction of its own rect), an
// anchored position (pivot from the anchor reference point) and a size delta (size
// beyond the anchors' span). Units are canvas units.
// NOTE: the anchored position is what stays fixed when the parent's rect changes; the
// local position follows (RefreshLayout). Setting the local position directly moves the
// anchored position with it.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };


    Vector2 GetAnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 GetAnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 GetPivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 GetSizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 size);
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Lower-left and upper-right corners relative to their anchors.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space: the pivot is at (0, 0).
    Rect GetRect() const;
    // Corners of the rect in world space: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    void GetLocalCorners(Vector3 (&corners)[4]) const;

    // Re-places this rect after its parent's rect changed, keeping its anchored position,
    // then its children.
    void RefreshLayout();

    // Screen pixels to a point on the rect's plane in its local space, through the
    // camera of the rect's canvas (nullptr for screen overlays). False when the screen
    // ray does not meet the plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
    // The same, for a screen point already made into a ray (many rects, one pointer).
    static bool RayToWorldPointInRectangle(const RectTransform& rect, const ScreenRay& ray, Vector3& worldPoint);
    static bool RectangleContainsRay(const RectTransform& rect, const ScreenRay& ray);
    // World to screen pixels; without a camera, world units are screen pixels.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);

protected:
    void OnParentChanged() override;

private:
    Vector2 ParentSize() const;
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    // Moves the local position so that the anchored position stays `anchored`.
    void Place(Vector2 anchored);
    void RefreshChildren();

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_SizeDelta{100, 100};
    // The anchor reference point the local position was last placed against.
    Vector2 m_PlacedReference{0, 0};
    // GetRect's last answer and the layout version it was made at.
    mutable Rect m_Rect;
    mutable std::uint64_t m_RectVersion = 0;
};

}  // namespace engine
