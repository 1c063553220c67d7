#pragma once
#include <string>
#include <string_view>

#include "framework/CCfg1KeyMgrTemplate.h"
#include "framework/ITabItem.h"
#include "framework/LangText.h"
#include "framework/VoFields.h"

namespace Qiro {

// The hint text of a level, keyed by the level id ("Configs/TipCfg").
class TipVo : public ITabItemWith1Key<int> {
public:
    int LevelID = 0;
    LangText LangTxt;

    int GetKey1() const override { return LevelID; }
    const std::string& GetLang(std::string_view lang) const { return LangTxt.Get(lang); }

    static const VoFields<TipVo>& Fields();
};

class TipVoCfgMgr : public CCfg1KeyMgrTemplate<TipVoCfgMgr, int, TipVo> {
public:
    static constexpr const char* kName = "TipVoCfgMgr";
};

}  // namespace Qiro
