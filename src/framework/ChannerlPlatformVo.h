#pragma once
#include <string>

#include "framework/CCfg1KeyMgrTemplate.h"
#include "framework/ITabItem.h"
#include "framework/VoFields.h"

namespace Qiro {

// A store channel's platform class and its link table ("Configs/ChannelPlatformCfg").
class ChannerlPlatformVo : public ITabItemWith1Key<std::string> {
public:
    std::string Name;            // channel name, the key; "default" for the fallback row
    std::string ClassName;       // the platform class to create
    std::string ChannelCfgPath;  // resource path of the channel's link table

    std::string GetKey1() const override { return Name; }

    static const VoFields<ChannerlPlatformVo>& Fields();
};

class ChannerlPlatformVoCfgMgr : public CCfg1KeyMgrTemplate<ChannerlPlatformVoCfgMgr, std::string, ChannerlPlatformVo> {
public:
    static constexpr const char* kName = "ChannerlPlatformVoCfgMgr";
};

}  // namespace Qiro
