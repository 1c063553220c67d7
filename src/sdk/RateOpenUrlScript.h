#pragma once
#include <string>

#include "sdk/ChannelButtonScript.h"
#include "sdk/IChannelLink.h"

namespace NBChannel {

// The store's rate button: a click opens the rate page, the link row's "Key1".
class RateOpenUrlScript final : public ChannelButtonScript, public IChannelLink {
public:
    static constexpr const char* kUrlKey = "Key1";

    std::string m_URL;

    void ChannelLink(const std::map<std::string, std::string>& others) override;

protected:
    void OnClick() override;
};

}  // namespace NBChannel
