#pragma once
#include "sdk/ChannelButtonScript.h"

namespace NBChannel {

// The Xiaomi store's agreement: a click on its object (which gets a button if it has
// none) tells the plug-in that the player agreed to the store's terms, and logs in.
class XiaoMiUserAgreed final : public ChannelButtonScript {
public:
    static constexpr const char* kSdkName = "XiaoMiSingle";
    static constexpr const char* kMethod = "UserAgreedAndLogin";

    XiaoMiUserAgreed() : ChannelButtonScript(true) {}

protected:
    void OnClick() override;
};

}  // namespace NBChannel
