#pragma once
#include "hints/QAnswerNodeLineBase.h"

namespace Qiro {

// The main line: nodes follow one another, and the nodes of a group may be done in any
// order (the open group's nodes still to do are partIndexList; index is then one past the
// group). Making one records that the position is off any side line and opens the group
// of the node to do next, if it has one.
class QAnswerMainLine final : public QAnswerNodeLineBase {
public:
    QAnswerMainLine(QPushAnswerManager& manager, AnswerData& answerData);

    // A later node jumps the position past it, a node of the open group ticks it off;
    // earlier nodes are ignored. Reaching a side line's node hands over to the side line.
    void PushAnswerFunc(int nodeID) override;
    // The open group's first node still to do, else the next node.
    int GetAnswer() const override;
    void UpdateLabelAnswer(int nodeID) override;
    void UpdateAnswerLine() override;

    // n is one of the open group's nodes still to do.
    bool IsInGroup(int nodeID) const;
    // A group is open.
    bool IsInGroup() const;
    // n is the open group's first node still to do.
    bool IsFirstIndex(int nodeID) const;
    int GetGroupIDByIndex(int nodeID) const;
    // Takes n off the open group's list (empties the list when n is not on it).
    void RemoveByLevelIndex(int nodeID);

private:
    void OpenGroupOfIndex();
};

}  // namespace Qiro
