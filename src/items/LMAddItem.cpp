/*
 * Adds an item to the bag, either on entry or on a later click, with both routes meeting in
 * PickUp. Finish does not end the listening: an armed click stays armed until OnExit disarms it.
 */
#include "items/LMAddItem.h"

#include "audio/LMAudioCtrl.h"
#include "framework/LMConfig.h"
#include "framework/LMEvent.h"
#include "framework/NBEventManager.h"
#include "framework/Utils.h"
#include "items/BagPanelCtrl.h"

namespace Lumo {

void LMAddItem::OnEnter() {
    if (IsExecute.GetValue()) {
        PickUp(false);
    } else {
        m_Click.Arm(*this, [this] { PickUp(true); });
    }
    Finish();
}

void LMAddItem::OnExit() { m_Click.Disarm(*this); }

void LMAddItem::PickUp(bool withSound) {
    Nimbo::NBEventManager::SP().ExecuteEvent(LMEvent::BagAddItem, {ItemID.GetValue()});
    if (withSound) Qiro::Utils::AddMissComponment<LMAudioCtrl>(GetOwner()).PlaySFX(LMConfig::PickupAudio());
    SendEvent(PickUpEvent);
    Qiro::BagPanelCtrl::WritePmData();
}

}  // namespace Lumo
