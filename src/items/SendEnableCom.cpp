/*
 * Broadcasts the component's enabling and disabling as global events without arguments; the
 * disabling one needs a living event manager.
 */
#include "items/SendEnableCom.h"

#include "framework/NBEventManager.h"

namespace Qiro {

void SendEnableCom::OnEnable() { Nimbo::NBEventManager::SP().ExecuteEvent(kEnable); }

void SendEnableCom::OnDisable() {
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().ExecuteEvent(kDisable);
}

}  // namespace Qiro
