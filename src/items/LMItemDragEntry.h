#pragma once
#include "input/UIDragEntry.h"

namespace Lumo {

// The icon of an item dragged from the bag, on the bag's drag layer: it shows the item's
// icon at its native size and follows the finger (UIDragEntry). At the release it hands
// the item back to the bag ("UseItem" with the drag's IsDelete, which uses one up only
// when the target that took it said so) and removes itself; an aborted drag only removes
// it. Its picture must not take pointer raycasts.
class LMItemDragEntry : public Nimbo::UIDragEntry {
public:
    // `data` is the drag's LMItemDragDataObject.
    void BeginDrag(const Nimbo::DragValue& data) override;
    void OnDrop(bool isDrop, Nimbo::DragDataInfo& dragDataInfo) override;
    void ForceDestroy() override;
};

}  // namespace Lumo
