#pragma once
#include "engine/core/Component.h"

namespace Qiro {

// What a turning wheel (QSlideRotateAngle) informs of every step it turns.
class QIRotateAngle : public engine::Component {
public:
    // One step of the wheel, in degrees: positive clockwise as the camera sees it.
    virtual void ResponseFunc(float /*value*/) {}
};

}  // namespace Qiro
