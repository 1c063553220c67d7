#pragma once
// CutObjAnimCom: a reel of faces that scrolls one face per step of its cell (a drawer's
// symbol reel). The faces are the children of its object except the last child (a frame
// or mask drawn over them), in child order: the first child is the face of value 0.
//
// Content:
//   "isVertical"  faces move along the local y (true) or x axis
//   "offsetDis"   distance between neighbouring faces, in local units
//   "showCount"   face slots visible at once (default 3: previous, current, next)
//   "initIndex"   the value shown at reset; a cell's starting value replaces it
// A step up (the cell's "isUp") brings the next value in from below (or from the right,
// against x), taking 0.15 s; quick clicks queue steps and none is lost. Disabling the
// object resets the reel to initIndex.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "minigames/IGamePlayAddtion.h"

namespace Qiro {

class CutObjAnimCom : public IGamePlayAddtion {
public:
    bool isVertical = false;
    float offsetDis = 0;
    int showCount = 3;
    int initIndex = 0;

    std::vector<engine::Ref<engine::Transform>> trans;
    float mStartValue = 0;
    float mNowValue = 0;
    float mTargetValue = 0;
    bool mIsRun = false;
    float mOffsetTime = 0.15f;
    float mPercent = 0;
    float mTimer = 0;
    float allDis = 0;
    float mOffsetValue = 0;
    engine::AnimationCurve mPosCurve;
    engine::AnimationCurve mScaleCurve;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void ChangeFunc(const Nimbo::NBEventArgs& args) override;
    void ChangeFunc(bool isUp);
    void Init(const Nimbo::NBEventArgs& args) override;
    void InitFunc(int index);
    void ResetFunc();
    // Ends a move at once, at its target.
    void EndRunFunc();
    void UpdateSelf(float /*value*/) override {}
    // Places the faces for the reel phase v.
    void UpdatePosInfo(float v);

private:
    // How close (in steps) a phase must be to a face's slot to count as on it.
    static constexpr float kSnap = 1e-3f;
    // A phase on a slot, as the slot's own fraction of a turn: the same value as the scale
    // curve's edge, so float error never decides which side of an edge a face at rest is.
    float Snapped(float p) const;
};

}  // namespace Qiro
