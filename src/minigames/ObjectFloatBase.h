#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Qiro {

// Base of the objects that drift in place (dust in the light): every time the object is
// enabled it starts drifting, at once or after mDelayTime seconds, about the local x and y
// it had when it started. Derived kinds say how it drifts.
class ObjectFloatBase : public engine::Component {
public:
    float mDelayTime = 0;

    engine::Vector2 mStartPos{0, 0};
    float mRadianX = 0;
    bool mIsRuning = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Starts drifting after the delay (none: now).
    void StartFloat();

protected:
    // One frame of drifting.
    virtual void Float() {}

private:
    float m_DelayLeft = 0;
};

}  // namespace Qiro
