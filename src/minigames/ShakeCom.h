#pragma once
// ShakeCom: shakes its object about where it stood when it started (a chest tapped).
//
// Content:
//   "shakeTime"    seconds a shake lasts (default 0.3)
//   "isHorizontal", "isVertical"  the axes it shakes on (both by default)
//   "shakeAmount"  the largest offset, in local units (default 0.7)
//   "isAmountLess" the offset dies away over the shake (false by default)
// Messages: "ReRunFunc" starts a shake afresh (what a tap should call), "RunFunc" goes on
// with the one under way, "InitFunc" stops and puts the object back. At the end of a shake
// the object is back exactly where it started.
#include <random>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Qiro {

class ShakeCom : public engine::Component {
public:
    float shakeTime = 0.3f;
    bool isHorizontal = true;
    bool isVertical = true;
    float shakeAmount = 0.7f;
    bool isAmountLess = false;

    bool mIsRun = false;
    float mRunTime = 0;
    float mShakeAmount = 0;
    engine::Vector3 mPos{0, 0, 0};
    engine::Vector3 mInitPos{0, 0, 0};
    float mOffsetAmountLess = 0;

    void Start() override;
    void Update() override;
    void RunFunc() { mIsRun = true; }
    void ReRunFunc();
    void InitFunc();

private:
    engine::Vector3 InsideUnitSphere();

    std::minstd_rand m_Random;
};

}  // namespace Qiro
