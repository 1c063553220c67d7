#pragma once
#include <string>
#include <vector>

#include "framework/CCfg1KeyMgrTemplate.h"
#include "framework/ITabItem.h"
#include "framework/LangText.h"
#include "framework/VoFields.h"

namespace Qiro {

// One dialog ("Configs/DialogCfg"). The per-line fields are "|"-separated lists, one
// piece per line.
class DialogVo : public ITabItemWith1Key<int> {
public:
    int ID = 0;
    std::string HeadIndex;  // per line: 0 = no portrait, 1 = left, other = right
    std::string HeadUrl;    // per line: the portrait picture
    LangText LangTxt;       // the lines
    LangText LangName;      // the speakers' names

    int GetKey1() const override { return ID; }

    static const VoFields<DialogVo>& Fields();
};

// The dialog table, with the dialogs also listed in ascending id.
class DialogVoCfgMgr : public CCfg1KeyMgrTemplate<DialogVoCfgMgr, int, DialogVo> {
public:
    static constexpr const char* kName = "DialogVoCfgMgr";
    bool Init(const engine::TextAsset* text) override;

    std::vector<const DialogVo*> AchievementVoLists;
};

}  // namespace Qiro
