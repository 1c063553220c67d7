#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/CCfg1KeyMgrTemplate.h"
#include "framework/ITabItem.h"
#include "framework/LangText.h"
#include "framework/VoFields.h"

namespace Qiro {

// An item that can be in the bag ("Configs/BagItemCfg"). The live bag holds clones.
class BagItemVo : public ITabItemWith1Key<int> {
public:
    int ID = 0;
    std::string IconUrl;                 // icon picture of the bag slot and the dragged image
    bool IsUse = false;
    std::vector<std::string> UseTarget;  // names of the drop targets that accept the item
    std::string ShowUrl;                 // resource of the item's close-up view
    int DialogID = 0;                    // dialog shown on selection; 0 = none
    bool IsShowHCIcon = false;           // the slot shows the "can be combined" marker
    bool IsCanCombine = false;           // adding the item runs the combination check
    int CombineItemID = 0;               // the BagItemCombineVo to check
    bool IsCanDecompose = false;
    int DecomposeItemID = 0;
    bool IsPile = false;
    int NumPile = 0;                     // pieces in the pile; in the live bag, the count
    std::string Sound;
    std::string CustomPrefab;            // drag image used instead of the default one
    std::optional<std::vector<std::string>> Triggers;  // may be absent
    LangText LangTxt;                    // the item's display name

    int GetKey1() const override { return ID; }
    // A copy whose arrays are its own; the language map is shared.
    BagItemVo Clone() const { return *this; }

    static const VoFields<BagItemVo>& Fields();
};

class BagItemVoCfgMgr : public CCfg1KeyMgrTemplate<BagItemVoCfgMgr, int, BagItemVo> {
public:
    static constexpr const char* kName = "BagItemVoCfgMgr";
};

}  // namespace Qiro
