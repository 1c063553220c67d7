/*
 * Stores the address from the channel's link row and hands it to WebLink on a click.
 */
#include "sdk/RateOpenUrlScript.h"

#include "sdk/WebLink.h"

namespace NBChannel {

void RateOpenUrlScript::ChannelLink(const std::map<std::string, std::string>& others) {
    auto it = others.find(kUrlKey);
    // A row without the key replaces an address set in the content with an empty one.
    m_URL = it == others.end() ? std::string() : it->second;
}

void RateOpenUrlScript::OnClick() { WebLink::Open(m_URL); }

}  // namespace NBChannel
