#pragma once
#include "sdk/ChannelButtonScript.h"

namespace NBChannel {

// The Oppo store's game-centre button: a click asks the plug-in to jump there.
class OppoJumpLeisureSubjectScript final : public ChannelButtonScript {
public:
    static constexpr const char* kSdkName = "OppoGameCenter";
    static constexpr const char* kMethod = "JumpLeisureSubject";

protected:
    void OnClick() override;
};

}  // namespace NBChannel
