#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// A disc of `radius` about the offset. An uneven scale keeps it round, scaled by the
// larger of the two scale factors.
class CircleCollider2D : public Collider2D {
public:
    float GetRadius() const { return m_Radius; }
    // A negative or non-finite radius becomes 0.
    void SetRadius(float radius);

protected:
    void BuildGeometry(Vector2 scale, ColliderGeometry& out) const override;

private:
    float m_Radius = 0.5f;
};

}  // namespace engine
