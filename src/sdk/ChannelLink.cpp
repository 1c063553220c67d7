/*
 * Passes the link on as it awakes; the manager may destroy the target object.
 */
#include "sdk/ChannelLink.h"

#include "sdk/ChannelManager.h"

namespace NBChannel {

void ChannelLink::Awake() {
    engine::GameObject* target = Go.Get();
    ChannelManager::SP().Awake(ID, target ? *target : GetGameObject());
}

}  // namespace NBChannel
