#pragma once
#include <functional>

#include "input/DropComponent.h"
#include "input/INBRaycastFilter.h"

namespace Qiro {

// The drop target of a Hanoi pillar: it takes a disc taken from another pillar (the drag
// carries its source pillar) when its object is a pillar (has a QHanoiDrop), and hands
// the drop to dropCallBack. With RaycasetValid false the pointer passes through it.
class QHanioDropCom : public Nimbo::DropComponent, public Nimbo::INBRaycastFilter {
public:
    bool RaycasetValid = true;
    std::function<void(Nimbo::DragDataInfo&)> dropCallBack;

    bool DropJudge(Nimbo::DragDataInfo& dragDataInfo) override;
    void OnDrop(Nimbo::DragDataInfo& dragDataInfo) override;
    bool IsRaycastValid() override { return RaycasetValid; }
};

}  // namespace Qiro
