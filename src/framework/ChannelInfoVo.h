#pragma once
#include <map>
#include <string>

#include "framework/CCfg1KeyMgrTemplate.h"
#include "framework/ITabItem.h"
#include "framework/VoFields.h"

namespace Qiro {

// A channel-specific spot in the scenes (a channel's link table).
class ChannelInfoVo : public ITabItemWith1Key<int> {
public:
    int ID = 0;
    int Type = -1;     // kind of link; -1 when absent
    std::string Info;  // kind-specific value
    std::map<std::string, std::string> Others;

    int GetKey1() const override { return ID; }

    static const VoFields<ChannelInfoVo>& Fields();
};

class ChannelInfoVoCfgMgr : public CCfg1KeyMgrTemplate<ChannelInfoVoCfgMgr, int, ChannelInfoVo> {
public:
    static constexpr const char* kName = "ChannelInfoVoCfgMgr";
};

}  // namespace Qiro
