/*
 * Sends the button's click to the channel manager under a fixed SDK and method name.
 */
#include "sdk/OppoJumpLeisureSubjectScript.h"

#include "sdk/ChannelManager.h"

namespace NBChannel {

void OppoJumpLeisureSubjectScript::OnClick() { ChannelManager::CustomMethod(kSdkName, kMethod); }

}  // namespace NBChannel
