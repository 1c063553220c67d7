/*
 * Makes an object a drop target while the state is active. Entering opens the target's QDropCom
 * and connects a handler, a drop passes the item's ID to the target's machine, and leaving closes
 * and disconnects it again. The drop and the exit both work on m_Drop, taken on entry.
 */
#include "items/QItemDrop.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmComponent.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "framework/Utils.h"
#include "items/QDragEntry.h"
#include "items/QDropCom.h"

namespace Qiro {

void QItemDrop::OnEnter() {
    if (engine::GameObject* target = ResolveTarget(gameObject)) {
        QDropCom& drop = Utils::AddMissComponment<QDropCom>(*target);
        m_Drop = engine::Ref<QDropCom>(&drop);
        drop.RaycasetValid = true;
        // The Ref to the machine's component is tested before IsEntered() reads this action; the
        // owner argument is what OnExit disconnects by.
        drop.dropCallBack.Connect(
            [this, owner = engine::Ref<engine::FsmComponent>(&GetFsmComponent())](Nimbo::DragDataInfo& info) {
                if (owner && IsEntered()) OnDropped(info);
            },
            this);
    }
    Finish();
}

void QItemDrop::OnExit() {
    if (QDropCom* drop = m_Drop.Get()) {
        drop->RaycasetValid = false;
        drop->dropCallBack.DisconnectOwner(this);
    }
    m_Drop.Reset();
}

void QItemDrop::OnDropped(Nimbo::DragDataInfo& dragDataInfo) {
    const auto* sprite = dynamic_cast<const QDragEntry*>(dragDataInfo.DragEntry.Get());
    QDropCom* drop = m_Drop.Get();
    if (!sprite || !drop) return;
    auto* dragged = dynamic_cast<engine::GameObject*>(dragDataInfo.Data.GetObject());
    if (!m_TargetMachine.HandOver(*this, drop->GetGameObject(), fsmName, variableName, sprite->ItemID)) {
        // Not taken after all: the object goes back to its place rather than staying hidden.
        if (dragged) dragged->SetActive(true);
        return;
    }
    if (dragged && !isHideItem.GetValue()) dragged->SetActive(true);
    // Listeners hear of the drop before Event is sent; dragged is null here when the data holds no
    // GameObject.
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_DropItemGo, {dragged, this});
    SendEvent(Event);
}

}  // namespace Qiro
