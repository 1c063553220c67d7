/*
 * Sends the Oppo request through ChannelManager, which drops it without other SDKs.
 */
#include "sdk/ChannelPlatform.h"

#include "sdk/ChannelManager.h"

namespace NBChannel {

void Oppo::VerifiedInfo() { ChannelManager::CustomMethod(kSdkName, kVerifiedInfo); }

}  // namespace NBChannel
