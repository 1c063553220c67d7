#pragma once
#include <string>
#include <string_view>

#include "framework/CCfg1GroupMgrTemplate.h"
#include "framework/ITabItem.h"
#include "framework/LangText.h"
#include "framework/VoFields.h"

namespace Qiro {

// One page of the walkthrough; the pages of one node form a group ("Configs/AnswerCfg").
class AnswerVo : public ITabItemWith1Key<int> {
public:
    int id = 0;
    std::string TipImg;  // picture shown with the page
    int NodeID = 0;      // walkthrough node, the group key
    int GroupID = 0;     // nodes done in any order; 0 = none
    int SublineID = 0;   // side line of the node; 0 = none
    LangText LangTxt;

    int GetKey1() const override { return NodeID; }
    const std::string& GetLang(std::string_view lang) const { return LangTxt.Get(lang); }

    static const VoFields<AnswerVo>& Fields();
};

class AnswerVoCfgMgr : public CCfg1GroupMgrTemplate<AnswerVoCfgMgr, int, AnswerVo> {
public:
    static constexpr const char* kName = "AnswerVoCfgMgr";
};

}  // namespace Qiro
