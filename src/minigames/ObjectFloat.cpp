#include "minigames/ObjectFloat.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Qiro {

// NOTE: per frame, not per second, as the rooms were tuned that way.
void ObjectFloat::Float() {
    mRadianX += mPerRadian;
    GetTransform().SetLocalPosition({mStartPos.x, mStartPos.y + std::sin(mRadianX) * mRange, 0});
}

}  // namespace Qiro
