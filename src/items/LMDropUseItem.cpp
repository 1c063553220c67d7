/*
 * Sends the use request on entry, then the optional unselect event, and finishes in the same call
 * without checking any result.
 */
#include "items/LMDropUseItem.h"

#include "framework/LMEvent.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"

namespace Lumo {

void LMDropUseItem::OnEnter() {
    Nimbo::NBEventManager& bus = Nimbo::NBEventManager::SP();
    bus.ExecuteEvent(LMEvent::UseItem, {ItemID.GetValue()});
    if (IsUnSelectFeature.GetValue()) bus.ExecuteEvent(Qiro::QConst::E_UnSelectBagItem);
    Finish();
}

}  // namespace Lumo
