#pragma once
#include <map>
#include <string>

namespace NBChannel {

// A component a channel's link row adds to a scene object; it receives the row's Others.
class IChannelLink {
public:
    virtual ~IChannelLink() = default;
    virtual void ChannelLink(const std::map<std::string, std::string>& others) = 0;
};

}  // namespace NBChannel
