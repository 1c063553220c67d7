#pragma once
#include "hints/QAnswerNodeLineBase.h"

namespace Qiro {

// A side line: its nodes (sublineIndexList) are done in any order and all of them before
// the main line goes on, at the node after the side line's largest. Nodes done early, while
// the position was still on the main line, count. Making one records that the position is
// on a side line.
class QAnswerSubLine final : public QAnswerNodeLineBase {
public:
    QAnswerSubLine(QPushAnswerManager& manager, AnswerData& answerData);

    // Whatever the node, only re-checks the side line.
    void PushAnswerFunc(int nodeID) override;
    // The side line's first node not done yet.
    int GetAnswer() const override;
    void UpdateLabelAnswer(int nodeID) override;
    // When every node is done, the position passes the side line (and any side line right
    // after it that is done too) and the main line takes over.
    void UpdateAnswerLine() override;
};

}  // namespace Qiro
