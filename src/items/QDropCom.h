#pragma once
#include "engine/core/Signal.h"
#include "input/DropComponent.h"
#include "input/INBRaycastFilter.h"

namespace Qiro {

// A room object that takes loose room objects dragged onto it (QDropItem): it accepts the
// sprite of an item whose row in the item table lists the object's name in UseTarget, and
// then calls every dropCallBack subscriber. QItemDrop arms and disarms it.
class QDropCom : public Nimbo::DropComponent, public Nimbo::INBRaycastFilter {
public:
    engine::Signal<Nimbo::DragDataInfo&> dropCallBack;
    bool RaycasetValid = true;

    bool DropJudge(Nimbo::DragDataInfo& dragDataInfo) override;
    void OnDrop(Nimbo::DragDataInfo& dragDataInfo) override { dropCallBack.Invoke(dragDataInfo); }
    bool IsRaycastValid() override { return RaycasetValid; }
};

}  // namespace Qiro
