#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on the offset, optionally with rounded corners: a
// positive edge radius grows the rectangle outward by that distance on every side.
class BoxCollider2D : public Collider2D {
public:
    Vector2 GetSize() const { return m_Size; }
    // Negative or non-finite components become 0.
    void SetSize(Vector2 size);
    float GetEdgeRadius() const { return m_EdgeRadius; }
    void SetEdgeRadius(float radius);

protected:
    void BuildGeometry(Vector2 scale, ColliderGeometry& out) const override;

private:
    Vector2 m_Size{1, 1};
    float m_EdgeRadius = 0;
};

}  // namespace engine
