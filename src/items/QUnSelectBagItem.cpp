/*
 * Posts E_UnSelectBagItem on the event bus once per entry, then finishes.
 */
#include "items/QUnSelectBagItem.h"

#include "framework/NBEventManager.h"
#include "framework/QConst.h"

namespace Qiro {

void QUnSelectBagItem::OnEnter() {
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_UnSelectBagItem);
    Finish();
}

}  // namespace Qiro
