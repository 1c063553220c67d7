/*
 * Derives a rect from its parent's rect, its anchors, pivot and size delta, and converts between
 * screen, world and local points. The stored state is the local position plus the anchor reference
 * it was placed against; the anchored position is the difference of the two. Setters that change
 * geometry raise the layout version first, then re-place this rect where needed, then walk down
 * the child rects. That order matters because children read this rect through a cache keyed by the
 * version.
 */
#include "engine/widgets/RectTransform.h"

#include <cmath>

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    // Under a parent that is not a RectTransform the rect is empty, so anchors have no effect and
    // positions are measured from the parent's origin.
    if (const auto* parent = FastCast<const RectTransform*>(GetParent())) return parent->GetRect();
    return {};
}

Vector2 RectTransform::ParentSize() const { return ParentRect().size(); }

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // The pivot picks a point between the anchors: a parent spanning -100 to 100, anchors 0 and 1
    // and pivot 0.25 give -100 + 200 * 0.25 = -50.
    const Vector2 anchor = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
    return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

Vector2 RectTransform::GetAnchoredPosition() const {
    const Vector3 local = GetLocalPosition();
    // Uses the reference of the last placement, not a fresh one. After the parent has been resized
    // this still yields the old anchored position, which RefreshLayout needs in order to restore
    // it.
    return Vector2(local.x, local.y) - m_PlacedReference;
}

void RectTransform::Place(Vector2 anchored) {
    const Vector2 reference = AnchorReference();
    const bool moved = reference != m_PlacedReference;
    // Stored before the position is set, so that GetAnchoredPosition returns the requested value
    // afterwards.
    m_PlacedReference = reference;
    if (moved && TracksLayout()) LayoutVersion::Changed();
    const Vector3 local = GetLocalPosition();
    SetLocalPosition({m_PlacedReference.x + anchored.x, m_PlacedReference.y + anchored.y, local.z});
}

void RectTransform::SetAnchoredPosition(Vector2 position) { Place(position); }

void RectTransform::SetAnchorMin(Vector2 anchor) {
    // Read before the anchor changes, since the anchored position is what stays fixed while the
    // local position moves with the new reference.
    const Vector2 anchored = GetAnchoredPosition();
    m_AnchorMin = anchor;
    LayoutVersion::Changed();
    Place(anchored);
    RefreshChildren();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    const Vector2 anchored = GetAnchoredPosition();
    m_AnchorMax = anchor;
    LayoutVersion::Changed();
    Place(anchored);
    RefreshChildren();
}

void RectTransform::SetPivot(Vector2 pivot) {
    const Vector2 anchored = GetAnchoredPosition();
    m_Pivot = pivot;
    LayoutVersion::Changed();
    Place(anchored);
    RefreshChildren();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    m_SizeDelta = size;
    LayoutVersion::Changed();
    // No Place is needed: the anchor reference does not depend on the rect's own size, so the
    // pivot stays where it is and the rect grows around it.
    RefreshChildren();
}

Vector2 RectTransform::GetOffsetMin() const { return GetAnchoredPosition() - m_SizeDelta * m_Pivot; }

Vector2 RectTransform::GetOffsetMax() const { return GetAnchoredPosition() + m_SizeDelta * (Vector2(1, 1) - m_Pivot); }

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - GetOffsetMin();
    // Moves the lower left corner while the upper right stays. With size delta 100, pivot 0.5 and
    // anchored 0, the offsets are -50 and 50; setting the minimum to -30 is a change of 20, giving
    // anchored 10 and size delta 80, so the maximum is still 10 + 40 = 50.
    const Vector2 anchored = GetAnchoredPosition() + change * (Vector2(1, 1) - m_Pivot);
    m_SizeDelta -= change;
    LayoutVersion::Changed();
    Place(anchored);
    RefreshChildren();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - GetOffsetMax();
    // The mirror case: the lower left corner stays, so the pivot moves by its own share of the
    // change.
    const Vector2 anchored = GetAnchoredPosition() + change * m_Pivot;
    m_SizeDelta += change;
    LayoutVersion::Changed();
    Place(anchored);
    RefreshChildren();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = m_SizeDelta;
    // The size delta is what the anchors do not already supply: size 300 in a parent of 400 with
    // anchors 0 and 1 gives -100. The size holds for the parent's present size; stretched anchors
    // follow a later resize.
    delta[i] = size - ParentSize()[i] * (m_AnchorMax[i] - m_AnchorMin[i]);
    SetSizeDelta(delta);
}

Rect RectTransform::GetRect() const {
    // Computed from the parent's, up to the root, so it is kept while nothing changes.
    const std::uint64_t version = LayoutVersion::Current();
    // The version is shared by all rects, so one change anywhere makes each kept rect be computed
    // again on its next read.
    if (m_RectVersion == version) return m_Rect;
    const Vector2 size = ParentSize() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    // The origin is the pivot: size 100 by 40 with pivot (0.5, 0) spans x from -50 to 50 and y
    // from 0 to 40.
    m_Rect = {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
    m_RectVersion = version;
    return m_Rect;
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    const Rect r = GetRect();
    // The corners run clockwise from the lower left, and GetWorldCorners keeps this order.
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    GetLocalCorners(corners);
    const Matrix4x4 world = GetLocalToWorldMatrix();
    for (Vector3& c : corners) c = Vector3(world * Vector4(c, 1));
}

void RectTransform::RefreshLayout() {
    const Vector2 anchored = GetAnchoredPosition();
    // The anchored position was taken against the old reference, so placing it again carries the
    // rect along with its parent.
    if (AnchorReference() != m_PlacedReference) Place(anchored);
    // Runs even when the reference stood still: a stretched child with a centred pivot in a
    // centred parent keeps its reference at 0 while its width changes, and its own children must
    // follow.
    RefreshChildren();
}

void RectTransform::RefreshChildren() {
    const int count = GetChildCount();
    for (int i = 0; i < count; ++i) {
        // A child that is not a RectTransform ends the walk on that branch, so rects beneath it
        // are not refreshed.
        if (auto* child = FastCast<RectTransform*>(GetChild(i))) child->RefreshLayout();
    }
}

void RectTransform::OnParentChanged() {
    // The local position stays (or was set to keep the world position); the anchored
    // position is now measured against the new parent.
    m_PlacedReference = AnchorReference();
    LayoutVersion::Changed();
    RefreshChildren();
}

bool RectTransform::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera, Vector3& worldPoint) {
    return RayToWorldPointInRectangle(rect, ScreenRay::Through(screenPoint, camera), worldPoint);
}

bool RectTransform::RayToWorldPointInRectangle(const RectTransform& rect, const ScreenRay& ray, Vector3& worldPoint) {
    const Vector3 normal = rect.GetRotation() * Vector3(0, 0, 1);
    const float facing = glm::dot(ray.direction, normal);
    // A ray running almost parallel to the plane has no usable crossing; worldPoint is then left
    // untouched.
    if (std::abs(facing) < 1e-6f) return false;
    // The direction's length cancels out between this division and the multiplication below, so it
    // need not be a unit vector. The plane is endless: the rect's bounds are not checked here.
    const float distance = glm::dot(rect.GetPosition() - ray.origin, normal) / facing;
    worldPoint = ray.origin + ray.direction * distance;
    return true;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // The point lies in the rect's plane, so its local z carries no information and is dropped.
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    return RectangleContainsRay(rect, ScreenRay::Through(screenPoint, camera));
}

bool RectTransform::RectangleContainsRay(const RectTransform& rect, const ScreenRay& ray) {
    Vector3 world;
    if (!RayToWorldPointInRectangle(rect, ray, world)) return false;
    const Vector3 local = rect.InverseTransformPoint(world);
    const Rect r = rect.GetRect();
    // Tested in local space, so rotation and scale are accounted for. All four edges count as
    // inside, so two rects sharing an edge both contain a point on it.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransform::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    // Without a camera, world x and y are taken as screen coordinates directly.
    if (!camera) return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

}  // namespace engine
