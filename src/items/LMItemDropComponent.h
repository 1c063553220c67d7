#pragma once
#include "engine/core/Signal.h"
#include "input/DropComponent.h"
#include "input/IGameMask.h"

namespace Lumo {

// A room object that takes items dragged from the bag: it accepts a drag of an item whose
// UseTarget lists the object's name (exactly), while its game mask is on, and then calls
// every OnDropHandle subscriber. The state actions that use items arm and disarm it
// (RaycasetValid: while false the pointer passes through the object).
class LMItemDropComponent : public Nimbo::DropComponent, public Nimbo::IGameMask {
public:
    engine::Signal<Nimbo::DragDataInfo&> OnDropHandle;
    bool RaycasetValid = true;

    bool DropJudge(Nimbo::DragDataInfo& dragDataInfo) override;
    void OnDrop(Nimbo::DragDataInfo& dragDataInfo) override { OnDropHandle.Invoke(dragDataInfo); }

    bool IsRaycastValid() override { return RaycasetValid; }
    void SetGameMask(bool raycastValue) override { gameMask = raycastValue; }
    bool GetGameMask() override { return gameMask; }

private:
    bool gameMask = true;
};

}  // namespace Lumo
