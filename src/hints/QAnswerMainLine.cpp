/*
 * Moves the position along the main line. A reported node either ticks off an entry of the open
 * group or jumps the position past itself, which drops whatever was left of that group. After a
 * jump the new position may open another group or hand over to a side line.
 */
#include "hints/QAnswerMainLine.h"

#include <algorithm>

#include "hints/QAnswerNodes.h"
#include "hints/QPushAnswerManager.h"

namespace Qiro {

QAnswerMainLine::QAnswerMainLine(QPushAnswerManager& manager, AnswerData& answerData) : QAnswerNodeLineBase(manager, answerData) {
    manager.Record().SetIsSubline(false);
    OpenGroupOfIndex();
}

void QAnswerMainLine::OpenGroupOfIndex() {
    if (IsInGroupByIndex()) UpdatePartIndexList(GetGroupIDByIndex(mAnswerData.index));
}

void QAnswerMainLine::PushAnswerFunc(int nodeID) {
    // NOTE: an earlier node counts only while it is still to do in the open group; one
    // already ticked off (a repeated report) must not move the position back.
    if (nodeID < mAnswerData.index && !IsInGroup(nodeID)) return;
    if (IsInGroup(nodeID)) {
        // With group 5, 6, 7 open, reporting 6 sets index to 8 and leaves 5 and 7; the answer
        // stays 5 until the list is empty.
        mAnswerData.index = GetMaxNodeInGroup(mAnswerData.groupID) + 1;
        RemoveByLevelIndex(nodeID);
        if (!IsInGroup()) OpenGroupOfIndex();
        return;
    }
    mAnswerData.index = nodeID + 1;
    mAnswerData.partIndexList.clear();
    mAnswerData.groupID = 0;
    OpenGroupOfIndex();
    if (IsInSublineByIndex()) {
        UpdateSublineIndexList(Nodes().LineOf(mAnswerData.index));
        // UseSubLine replaces this object while it is still running, so nothing after it may rely
        // on being the current line. The update is needed at once because the side line's nodes
        // may all be done already.
        mQPushAnswerManager.UseSubLine().UpdateAnswerLine();
    }
}

int QAnswerMainLine::GetAnswer() const {
    return IsInGroup() ? mAnswerData.partIndexList.front() : mAnswerData.index;
}

void QAnswerMainLine::UpdateLabelAnswer(int nodeID) {
    // Compares with the position before the report moves it, so it has to run ahead of
    // PushAnswerFunc.
    if (IsFirstIndex(nodeID) || (!IsInGroup(nodeID) && nodeID >= mAnswerData.index)) SetIsLabelAnswer(false);
}

void QAnswerMainLine::UpdateAnswerLine() { OpenGroupOfIndex(); }

bool QAnswerMainLine::IsInGroup(int nodeID) const { return Contains(mAnswerData.partIndexList, nodeID); }

bool QAnswerMainLine::IsInGroup() const { return !mAnswerData.partIndexList.empty(); }

bool QAnswerMainLine::IsFirstIndex(int nodeID) const { return IsInGroup() && mAnswerData.partIndexList.front() == nodeID; }

int QAnswerMainLine::GetGroupIDByIndex(int nodeID) const { return Nodes().GroupOf(nodeID); }

void QAnswerMainLine::RemoveByLevelIndex(int nodeID) {
    std::vector<int>& list = mAnswerData.partIndexList;
    auto it = std::find(list.begin(), list.end(), nodeID);
    if (it == list.end()) {
        list.clear();
    } else {
        list.erase(it);
    }
}

}  // namespace Qiro
