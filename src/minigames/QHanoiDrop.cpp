/*
 * Turns a drag between two pillar objects into a move between their rule stacks. Awake hooks the
 * object's drag listener and drop target to this component. OnBeginDrag starts a drag carrying the
 * top disc's id and this pillar's data, and the target's OnDrop reads both back. Until InitFunc
 * has supplied the pillar data, neither handler changes a stack.
 */
#include "minigames/QHanoiDrop.h"

#include "actions/QTriggerListener.h"
#include "engine/core/GameObject.h"
#include "framework/Utils.h"
#include "items/LMAtlasManager.h"
#include "items/QDragEntry.h"
#include "items/QDragSprite.h"
#include "minigames/QHanioDropCom.h"
#include "minigames/QHanoiManager.h"
#include "minigames/QHanoiPillarData.h"

namespace Qiro {

void QHanoiDrop::Awake() {
    QTriggerListener& listener = Utils::AddMissComponment<QTriggerListener>(GetGameObject());
    listener.RaycasetValid = true;
    listener.onBeginDrag.Connect([this](engine::PointerEventData& eventData) { OnBeginDrag(eventData); }, this);
    mListener = engine::Ref<QTriggerListener>(&listener);
    QHanioDropCom& drop = Utils::AddMissComponment<QHanioDropCom>(GetGameObject());
    drop.dropCallBack = [this](Nimbo::DragDataInfo& dragDataInfo) { OnDrop(dragDataInfo); };
    drop.RaycasetValid = true;
    mQDropCom = engine::Ref<QHanioDropCom>(&drop);
}

void QHanoiDrop::OnDestroy() {
    if (QTriggerListener* listener = mListener.Get()) listener->onBeginDrag.DisconnectOwner(this);
    // The callback captures this, so left in place it would call into a destroyed component.
    if (QHanioDropCom* drop = mQDropCom.Get()) drop->dropCallBack = nullptr;
}

void QHanoiDrop::OnBeginDrag(engine::PointerEventData& eventData) {
    QHanoiManager* manager = QHanoiManager::Instance();
    if (!manager || !mQHanoiPillarData) return;
    const int id = mQHanoiPillarData->hanoi.GetHanoiItem();
    if (id < 0) return;
    engine::GameObject* disc = manager->GetObjByIndex(id);
    if (!disc) return;
    QDragSprite::Start(*disc, id, Lumo::LMAtlasManager::SP().GetSprite(disc->GetName()), eventData.position, "QHanoiDrop",
                       Nimbo::DragValue(mQHanoiPillarData));
}

void QHanoiDrop::OnDrop(Nimbo::DragDataInfo& dragDataInfo) {
    auto* disc = dynamic_cast<engine::GameObject*>(dragDataInfo.Data.GetObject());
    // Done before the checks, so that a refused drop does not leave the disc hidden.
    if (disc) disc->SetActive(true);
    QHanoiPillarData* source = dragDataInfo.otherData.As<QHanoiPillarData>();
    const auto* entry = dynamic_cast<const QDragEntry*>(dragDataInfo.DragEntry.Get());
    // The source's top is the disc dragged; anything else would pop another disc.
    if (!source || !entry || !mQHanoiPillarData || source->hanoi.GetHanoiItem() != entry->ItemID) return;
    // Push comes before pop: when the push is refused, the source still holds the disc.
    if (!mQHanoiPillarData->hanoi.PushHanoiItem(entry->ItemID)) return;
    source->hanoi.PopHanoiItem();
    // Judging stores the lists of all pillars, so it waits until the source has given the disc up;
    // earlier, the disc would be saved on both.
    mQHanoiPillarData->hanoi.JudgeFunc();
}

}  // namespace Qiro
