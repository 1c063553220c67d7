/*
 * Arms a room object's drop component while a state is active and turns a drop into a hand-over, a
 * use-up mark and an event. ArmDrop subscribes with `this` as the owner key, and DisarmDrop
 * disconnects by the same key, so other subscribers of the component stay connected.
 */
#include "items/LMItemDropBase.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmComponent.h"
#include "framework/Utils.h"
#include "items/LMItemDragDataObject.h"
#include "items/LMItemDropComponent.h"

namespace Lumo {

void LMItemDropBase::ArmDrop() {
    engine::GameObject* target = ResolveTarget(gameObject);
    // Without a target m_Drop stays empty, and DisarmDrop then has nothing to undo.
    if (!target) return;
    LMItemDropComponent& drop = Qiro::Utils::AddMissComponment<LMItemDropComponent>(*target);
    m_Drop = engine::Ref<LMItemDropComponent>(&drop);
    drop.RaycasetValid = true;
    // NOTE: the target may outlive this machine; the machine is checked at every drop.
    drop.OnDropHandle.Connect(
        [this, owner = engine::Ref<engine::FsmComponent>(&GetFsmComponent())](Nimbo::DragDataInfo& info) {
            // The order matters: `owner` is tested first, because IsEntered reads `this`, which
            // may be gone along with the machine.
            if (owner && IsEntered()) OnItemDropped(info);
        },
        this);
}

void LMItemDropBase::DisarmDrop() {
    if (LMItemDropComponent* drop = m_Drop.Get()) {
        drop->RaycasetValid = false;
        drop->OnDropHandle.DisconnectOwner(this);
    }
    m_Drop.Reset();
}

void LMItemDropBase::OnItemDropped(Nimbo::DragDataInfo& dragDataInfo) {
    auto* item = dragDataInfo.Data.As<LMItemDragDataObject>();
    LMItemDropComponent* drop = m_Drop.Get();
    if (!item || !drop) return;
    // A refused hand-over ends here, with IsDelete unchanged and no event sent.
    if (!m_TargetMachine.HandOver(*this, drop->GetGameObject(), fsmName, variableName, item->Vo.ID)) return;
    // Written into the drag's own payload, where LMItemDragEntry::OnDrop reads it to tell the bag
    // whether to use one up.
    item->IsDelete = isDeleteItem.GetValue();
    SendEvent(DropEventToSend());
}

void LMItemDrop::OnEnter() {
    ArmDrop();
    Finish();
}

void LMItemDrop::OnExit() { DisarmDrop(); }

}  // namespace Lumo
