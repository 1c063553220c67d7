/*
 * Lets a room object take an item by tap or by drop, arming both inputs on entry and disarming
 * both on exit. Drops are handled in LMItemDropBase, taps in OnClick.
 */
#include "items/LMClickOrDropUseItem.h"

#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "items/BagPanelCtrl.h"

namespace Lumo {

void LMClickOrDropUseItem::OnEnter() {
    m_Click.Arm(*this, [this] { OnClick(); });
    ArmDrop();
    Finish();
}

void LMClickOrDropUseItem::OnExit() {
    m_Click.Disarm(*this);
    DisarmDrop();
}

void LMClickOrDropUseItem::OnClick() {
    bool usedUp = false;
    if (Qiro::BagPanelCtrl* bag = Qiro::BagPanelCtrl::Find()) {
        const bool deleting = isDeleteItem.GetValue();
        for (std::size_t k = 0; k < ItemID.size(); ++k) {
            if (!bag->onRoomUseItem(ItemID[k].GetValue(), deleting)) continue;
            usedUp = usedUp || deleting;
            // Event may be shorter than ItemID: with three items and two events, a match at k = 2
            // still uses the item but sends nothing.
            if (k < Event.size()) SendEvent(Event[k]);
        }
    }
    // Cleared only after the loop, since each entry is matched against the bag's current
    // selection.
    Nimbo::NBEventManager::SP().ExecuteEvent(Qiro::QConst::E_UnSelectBagItem);
    if (usedUp) Qiro::BagPanelCtrl::WritePmData();
}

}  // namespace Lumo
