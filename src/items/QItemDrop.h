#pragma once
#include "engine/core/Ref.h"
#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmStateAction.h"
#include "input/DragDataInfo.h"
#include "items/ItemTargetMachine.h"
#include "items/QDropCom.h"

namespace Qiro {

// A room object (gameObject, the machine's own by default) that takes loose room objects
// dragged onto it (QDropItem) while the state is active. An accepted drop hands the item
// to the object's machine fsmName as the bag's drops do, leaves the dragged object hidden
// when isHideItem (else shows it again), posts "E_DropItemGo" with the dragged object and
// this action, and sends Event. A drop whose machine fsmName is missing shows the dragged
// object again. Nothing enters or leaves the bag.
class QItemDrop final : public engine::FsmStateAction {
public:
    engine::FsmOwnerDefault gameObject;
    engine::FsmString fsmName;
    engine::FsmString variableName;
    engine::FsmEvent Event;
    engine::FsmBool isHideItem = true;

    void OnEnter() override;
    void OnExit() override;

private:
    void OnDropped(Nimbo::DragDataInfo& dragDataInfo);

    engine::Ref<QDropCom> m_Drop;
    Lumo::ItemTargetMachine m_TargetMachine;
};

}  // namespace Qiro
