#pragma once
// ObjectFloat: an object bobbing up and down in place (floating dust, a lantern's glow).
//
// Content:
//   "mRange"     how far it rises and sinks, in local units
//   "mPerRadian" the phase it advances each frame (default 0.03)
//   "mDelayTime" seconds to wait each time the object is enabled before it starts
// It keeps its phase when disabled and enabled again.
#include "minigames/ObjectFloatBase.h"

namespace Qiro {

class ObjectFloat : public ObjectFloatBase {
public:
    float mRange = 0;
    float mPerRadian = 0.03f;

protected:
    void Float() override;
};

}  // namespace Qiro
