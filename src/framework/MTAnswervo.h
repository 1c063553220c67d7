#pragma once
#include <vector>

#include "framework/CCfg1KeyMgrTemplate.h"
#include "framework/ITabItem.h"
#include "framework/VoFields.h"

namespace Qiro {

// Set-up and solution of a rule puzzle or a jigsaw ("Configs/MTAnswerCfg").
class MTAnswervo : public ITabItemWith1Key<int> {
public:
    int ID = 0;
    std::vector<int> InitPosArray;    // starting slot of each jigsaw piece
    std::vector<int> InitIntArray;    // starting value of each cell
    std::vector<int> AnswerIntArray;  // the solution
    int AnswerTypeCount = 0;          // number of values a cell cycles through
    bool IsCheckATime = false;        // judged after every move

    int GetKey1() const override { return ID; }

    static const VoFields<MTAnswervo>& Fields();
};

// The puzzle table, with the puzzles also listed in ascending id.
class MTAnswervoCfgMgr : public CCfg1KeyMgrTemplate<MTAnswervoCfgMgr, int, MTAnswervo> {
public:
    static constexpr const char* kName = "MTAnswervoCfgMgr";
    bool Init(const engine::TextAsset* text) override;

    std::vector<const MTAnswervo*> MTAnswervoLists;
};

}  // namespace Qiro
