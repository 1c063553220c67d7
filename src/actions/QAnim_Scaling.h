#pragma once
#include "actions/QAnim_Base.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Qiro {

// Scales a transform: sets its local scale to `from` and builds a local-scale tween to
// `to` over `seconds`. The tween always starts from `from`, also when it is replayed or
// starts later than it was built.
class QAnim_Scaling final : public QAnim_Base {
public:
    QAnim_Scaling(engine::Transform& transform, engine::Vector3 from, engine::Vector3 to, float seconds);

    engine::Transform* GetTransform() const { return mTrans.Get(); }

private:
    engine::Ref<engine::Transform> mTrans;
};

}  // namespace Qiro
