/*
 * Sends the click on the agreement to the channel manager under a fixed SDK and method name.
 */
#include "sdk/XiaoMiUserAgreed.h"

#include "sdk/ChannelManager.h"

namespace NBChannel {

void XiaoMiUserAgreed::OnClick() { ChannelManager::CustomMethod(kSdkName, kMethod); }

}  // namespace NBChannel
