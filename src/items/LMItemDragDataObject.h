#pragma once
#include "framework/BagItemVo.h"

namespace Lumo {

// What a drag from the bag carries: the dragged item, and whether the target that took
// it uses it up (set by the accepting target; the icon consumes one at the release when
// it is true).
struct LMItemDragDataObject {
    Qiro::BagItemVo Vo;
    bool IsDelete = false;
};

}  // namespace Lumo
