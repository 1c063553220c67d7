#pragma once
#include <vector>

#include "items/ItemClickListener.h"
#include "items/LMItemDropBase.h"

namespace Lumo {

// A room object that takes items both ways while the state is active: dropped from the
// bag (as LMItemDrop, sending DropEvent), or tapped with an item selected in the bag.
// A tap sends, for each entry k of ItemID that is the selected item, entry k of Event
// (using the item up when isDeleteItem), and then always clears the bag's selection and
// the close-up ("E_UnSelectBagItem"). A tap that used an item up writes "PmData.Qiro"
// once its events have been sent, so that the bag and the room are stored together.
class LMClickOrDropUseItem final : public LMItemDropBase {
public:
    std::vector<engine::FsmInt> ItemID;
    std::vector<engine::FsmEvent> Event;
    engine::FsmEvent DropEvent;

    void OnEnter() override;
    void OnExit() override;

protected:
    const engine::FsmEvent& DropEventToSend() const override { return DropEvent; }

private:
    void OnClick();

    ItemClickListener m_Click;
};

}  // namespace Lumo
