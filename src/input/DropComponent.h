#pragma once
#include "engine/core/Component.h"
#include "input/DragDataInfo.h"

namespace Nimbo {

// Base of every drop target. At the release of a drag the manager looks for it on the
// object under the finger (that object only, not its parents or children), asks
// DropJudge, and calls OnDrop only when the judge accepts, before the entry hears of the
// drop. Targets that hide themselves from drops also implement INBRaycastFilter.
class DropComponent : public engine::Component {
public:
    // May this drag be dropped here? Yes, unless a derived target says otherwise.
    virtual bool DropJudge(DragDataInfo& /*dragDataInfo*/) { return true; }
    // The drag was dropped here.
    virtual void OnDrop(DragDataInfo& /*dragDataInfo*/) {}

protected:
    DropComponent() = default;
};

}  // namespace Nimbo
