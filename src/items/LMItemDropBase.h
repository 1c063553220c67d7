#pragma once
#include "engine/core/Ref.h"
#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmStateAction.h"
#include "input/DragDataInfo.h"
#include "items/ItemTargetMachine.h"
#include "items/LMItemDropComponent.h"

namespace Lumo {

// Base of the actions that take items dropped from the bag on a room object (gameObject,
// the machine's own object by default): while the state is active the object's
// LMItemDropComponent is armed. An accepted drop hands the item to the object's machine
// fsmName (ItemTargetMachine), marks the item used up when isDeleteItem, and sends the
// derived action's drop event to the own machine; the icon then gives the item back to
// the bag, which uses one up if it was marked.
class LMItemDropBase : public engine::FsmStateAction {
public:
    engine::FsmOwnerDefault gameObject;
    engine::FsmString fsmName;
    engine::FsmString variableName;
    engine::FsmBool isDeleteItem = true;

protected:
    void ArmDrop();
    void DisarmDrop();
    // The event an accepted drop sends to the own machine.
    virtual const engine::FsmEvent& DropEventToSend() const = 0;

    ItemTargetMachine m_TargetMachine;

private:
    void OnItemDropped(Nimbo::DragDataInfo& dragDataInfo);

    engine::Ref<LMItemDropComponent> m_Drop;
};

// Takes a dropped item: Event on an accepted drop.
class LMItemDrop final : public LMItemDropBase {
public:
    engine::FsmEvent Event;

    void OnEnter() override;
    void OnExit() override;

protected:
    const engine::FsmEvent& DropEventToSend() const override { return Event; }
};

}  // namespace Lumo
