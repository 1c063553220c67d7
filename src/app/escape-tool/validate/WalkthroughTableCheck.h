#pragma once
#include "app/escape-tool/validate/ContentIndex.h"
#include "app/escape-tool/validate/Findings.h"
#include "app/escape-tool/validate/ValidateOptions.h"

namespace escape_tool {

// The walkthrough table (Configs/AnswerCfg) numbers its nodes 1 to the last with no gap,
// and the nodes the scenes report (QPushAnswer) run from 1 with none left out. A game
// still being built reports only the nodes of its built rooms; complete content must
// reach the last node. The pages of the nodes reached have their pictures.
class WalkthroughTableCheck {
public:
    static void Run(const ContentIndex& index, const ValidateOptions& options, Findings& findings);
};

}  // namespace escape_tool
