#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ColliderGeometry;

// A 2D shape on a scene object, for point queries, overlap tests and trigger
// notifications. The shape is placed by the object's Transform: its world position x/y,
// its rotation about z and its lossy scale (which scales the geometry and the offset).
// Derived types describe the shape in the collider's own space.
//
// It is not a rigid body: nothing moves or collides physically. Whether a collider is
// enabled or its object active is for callers of OverlapPoint and Overlaps to check;
// Physics2D's queries and the trigger updates only look at enabled colliders.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger) { m_IsTrigger = trigger; }
    // Moves the shape in the collider's own space (so it is scaled and rotated with it).
    Vector2 GetOffset() const { return m_Offset; }
    void SetOffset(Vector2 offset);

    // Whether the world point lies inside the shape or on its edge.
    bool OverlapPoint(Vector2 worldPoint) const;
    // Whether the two shapes share any point (touching counts).
    bool Overlaps(const Collider2D& other) const;
    // World axis-aligned bounds; an empty rectangle at the object's position when the
    // shape encloses nothing (zero size, zero scale, no outline).
    Rect GetBounds() const;

    // The shape in world space, rebuilt when the geometry or the scale changed since the
    // last call. NOTE: valid until the next call on this collider.
    const ColliderGeometry& GetWorldGeometry() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Derived types call this when a field that shapes the geometry changed.
    void MarkGeometryDirty() { m_GeometryDirty = true; }
    // Adds the shape, in the collider's space scaled by `scale` and with the offset applied,
    // to `out` (which is empty). The placement is set afterwards.
    virtual void BuildGeometry(Vector2 scale, ColliderGeometry& out) const = 0;

private:
    friend class Physics2D;

    std::unique_ptr<ColliderGeometry> m_Geometry;
    Vector2 m_Offset{0, 0};
    mutable Vector2 m_GeometryScale{0, 0};
    mutable bool m_GeometryDirty = true;
    bool m_IsTrigger = false;
    bool m_Listed = false;  // in Physics2D's list of enabled colliders
};

}  // namespace engine
