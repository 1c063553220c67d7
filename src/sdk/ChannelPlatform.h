#pragma once
#include "engine/core/Reflected.h"

namespace NBChannel {

// The store channel's platform object, made by class name from the channel's row of the
// platform table. The base adds nothing.
class ChannelPlatform : public engine::Reflected {
public:
    virtual void VerifiedInfo() {}
};

// The default channel's platform.
class DefualtPlatform final : public ChannelPlatform {};

// The Oppo store: its verified-info request goes to the plug-in's game centre.
class Oppo final : public ChannelPlatform {
public:
    static constexpr const char* kSdkName = "OppoGameCenter";
    static constexpr const char* kVerifiedInfo = "DoGetVerifiedInfo";
    void VerifiedInfo() override;
};

}  // namespace NBChannel
