#pragma once
#include <vector>

#include "framework/CCfg1KeyMgrTemplate.h"
#include "framework/ITabItem.h"
#include "framework/VoFields.h"

namespace Qiro {

// A combination rule: the ingredients and how many of each it consumes, and the item it
// produces ("Configs/BagItemCombineCfg").
class BagItemCombineVo : public ITabItemWith1Key<int> {
public:
    int ID = 0;
    int ItemID = 0;                 // the item produced
    std::vector<int> Items;         // ingredient item ids
    std::vector<int> ItemNums;      // count of each ingredient, same order as Items

    int GetKey1() const override { return ID; }

    static const VoFields<BagItemCombineVo>& Fields();
};

class BagItemCombineVoCfgMgr : public CCfg1KeyMgrTemplate<BagItemCombineVoCfgMgr, int, BagItemCombineVo> {
public:
    static constexpr const char* kName = "BagItemCombineVoCfgMgr";
};

}  // namespace Qiro
