#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Qiro {

// Base of the small tween helpers: each puts its target at a start value and builds one
// tween from there, which the caller joins into its own sequence and plays. It does not
// play or kill the tween itself.
class QAnim_Base {
public:
    virtual ~QAnim_Base() = default;
    QAnim_Base(const QAnim_Base&) = delete;
    QAnim_Base& operator=(const QAnim_Base&) = delete;

    // The tween built; nullptr once it has been killed and freed.
    engine::Tween* GetTweener() const { return mTweener.Get(); }

protected:
    QAnim_Base() = default;

    engine::Ref<engine::Tween> mTweener;
};

}  // namespace Qiro
