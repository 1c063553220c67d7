/*
 * Accepts a dragged room sprite by finding the item row for its ItemID and searching that row's
 * UseTarget for this object's name. Another kind of drag entry, or an ID without a row, is
 * refused.
 */
#include "items/QDropCom.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/BagItemVo.h"
#include "items/QDragEntry.h"

namespace Qiro {

bool QDropCom::DropJudge(Nimbo::DragDataInfo& dragDataInfo) {
    const QDragEntry* sprite = dynamic_cast<const QDragEntry*>(dragDataInfo.DragEntry.Get());
    const BagItemVo* row = sprite ? BagItemVoCfgMgr::SP().GetConfig(sprite->ItemID) : nullptr;
    if (!row) return false;
    return std::find(row->UseTarget.begin(), row->UseTarget.end(), GetGameObject().GetName()) != row->UseTarget.end();
}

}  // namespace Qiro
