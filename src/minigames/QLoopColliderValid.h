#pragma once
// QLoopColliderValid: a ring (a key ring, a hoop) whose hole does not catch the pointer.
//
// Content: on the object with the ring's collider,
//   "invalidRadius" the radius of the hole, in world units (default 1)
//   "offset"        its x and y are the hole's centre, in world units
// A press or tap within invalidRadius of the centre passes through to what lies behind;
// one on the ring itself (at invalidRadius or more) hits the object.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "input/INBRaycastFilter.h"

namespace Qiro {

class QLoopColliderValid : public engine::Component, public Nimbo::INBRaycastFilter {
public:
    float invalidRadius = 1;
    engine::Vector3 offset{0, 0, 0};

    bool IsRaycastValid() override;
    // Whether a pointer at `world` (x and y) may hit the ring.
    bool IsOnRing(engine::Vector2 world) const;
};

}  // namespace Qiro
