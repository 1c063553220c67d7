/*
 * Scrolls a ring of child objects by a single phase, where 1 is a full turn and mOffsetValue is
 * one slot. Awake builds two looping curves, one for a face's offset and one for its scale, and
 * UpdatePosInfo evaluates both for each face. ChangeFunc moves the target phase by a slot, Update
 * runs towards it and EndRunFunc lands on it. Awake has to run before the others, since it fills
 * the face list and the slot size.
 */
#include "minigames/CutObjAnimCom.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Qiro {

void CutObjAnimCom::Awake() {
    const std::vector<std::unique_ptr<engine::GameObject>>& children = GetGameObject().GetChildren();
    const int faces = static_cast<int>(children.size()) - 1;
    trans.clear();
    // The list runs against child order, so a growing phase brings in the next higher value. With
    // 10 faces, trans[9] is the first child.
    for (int i = 0; i < faces; ++i) trans.emplace_back(&children[static_cast<std::size_t>(faces - 1 - i)]->GetTransform());
    if (faces <= 0) return;
    allDis = offsetDis * static_cast<float>(faces);
    mOffsetValue = 1.0f / static_cast<float>(faces);

    mPosCurve = engine::AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 0}});
    mPosCurve.SetWrap(engine::CurveWrap::Loop);
    const float shown = static_cast<float>(showCount) / static_cast<float>(faces);
    // The infinite tangent makes the scale a step: 1 up to the edge, 0 from the edge on. With 10
    // faces and showCount 3 the edge is 0.3, so slots 0, 1 and 2 show.
    mScaleCurve = engine::AnimationCurve({{0, 1, 0, 0}, {shown, 0, engine::kInfiniteTangent, 0}, {1, 0, 0, 0}});
    mScaleCurve.SetWrap(engine::CurveWrap::Loop);
}

float CutObjAnimCom::Snapped(float p) const {
    const auto faces = static_cast<float>(trans.size());
    const float slots = p * faces;
    const float nearest = std::round(slots);
    if (std::abs(slots - nearest) > kSnap) return p;
    // Slot 10 of 10 is slot 0 again, and a negative phase wraps upwards: -0.1 is slot -1, which
    // becomes 9 and returns 0.9.
    const float slot = std::fmod(nearest, faces);
    return (slot < 0 ? slot + faces : slot) / faces;
}

void CutObjAnimCom::UpdatePosInfo(float v) {
    mNowValue = v;
    for (std::size_t i = 0; i < trans.size(); ++i) {
        engine::Transform* face = trans[i].Get();
        if (!face) continue;
        const float p = Snapped(mOffsetValue * static_cast<float>(i) + v);
        // Taking off one slot puts slot 1 at the centre. With 10 faces 2 units apart, slots 0, 1
        // and 2 lie at -2, 0 and 2.
        const float d = mPosCurve.Evaluate(p) * allDis - allDis * mOffsetValue;
        face->SetLocalPosition(isVertical ? engine::Vector3{0, d, 0} : engine::Vector3{d, 0, 0});
        const float scale = mScaleCurve.Evaluate(p);
        face->SetLocalScale({scale, scale, scale});
    }
}

void CutObjAnimCom::ResetFunc() {
    // The 2 brings the chosen face to slot 1, the centre. For initIndex 0 and 10 faces, the first
    // child has i = 9, so its phase is 0.9 + 0.2 = 1.1, which wraps to 0.1.
    mTargetValue = trans.empty() ? 0 : static_cast<float>(initIndex + 2) * mOffsetValue;
    UpdatePosInfo(mTargetValue);
    mIsRun = false;
    mTimer = 0;
    mPercent = 0;
    mStartValue = mTargetValue;
}

void CutObjAnimCom::InitFunc(int index) {
    initIndex = index;
    ResetFunc();
}

void CutObjAnimCom::Init(const Nimbo::NBEventArgs& args) {
    if (const std::optional<int> value = args.TryGet<int>(2)) InitFunc(*value);
}

void CutObjAnimCom::ChangeFunc(const Nimbo::NBEventArgs& args) {
    if (const std::optional<bool> isUp = args.TryGet<bool>(1)) ChangeFunc(*isUp);
}

void CutObjAnimCom::ChangeFunc(bool isUp) {
    // A click during a move starts from the pending target, not from the current phase, so the
    // step under way still counts. With 10 faces, two quick clicks up from 0.2 aim at 0.3 and then
    // 0.4.
    mStartValue = mTargetValue;
    mTimer = 0;
    mTargetValue += isUp ? mOffsetValue : -mOffsetValue;
    mIsRun = true;
}

void CutObjAnimCom::EndRunFunc() {
    mIsRun = false;
    mStartValue = mTargetValue;
    mTimer = 0;
    UpdatePosInfo(mTargetValue);
}

void CutObjAnimCom::Update() {
    if (!mIsRun) return;
    mTimer += engine::Time::GetDeltaTime();
    if (mTimer > mOffsetTime) {
        EndRunFunc();
        return;
    }
    mPercent = mTimer / mOffsetTime;
    UpdatePosInfo(mStartValue + (mTargetValue - mStartValue) * mPercent);
}

void CutObjAnimCom::OnDisable() { ResetFunc(); }

}  // namespace Qiro
