/*
 * Decides from the source pillar carried in a drag whether this object may take it, and passes the
 * drop to the callback that QHanoiDrop sets in Awake.
 */
#include "minigames/QHanioDropCom.h"

#include "engine/core/GameObject.h"
#include "minigames/QHanoiDrop.h"
#include "minigames/QHanoiPillarData.h"

namespace Qiro {

bool QHanioDropCom::DropJudge(Nimbo::DragDataInfo& dragDataInfo) {
    const QHanoiPillarData* source = dragDataInfo.otherData.As<QHanoiPillarData>();
    if (!source || source->go.Get() == &GetGameObject()) return false;
    return GetGameObject().GetComponent<QHanoiDrop>() != nullptr;
}

void QHanioDropCom::OnDrop(Nimbo::DragDataInfo& dragDataInfo) {
    if (dropCallBack) dropCallBack(dragDataInfo);
}

}  // namespace Qiro
