/*
 * Gives both kinds of line their shared queries on the node table and the steps that load a group
 * or side line into the position. Each load stores the node list together with its ID, because the
 * largest node is later looked up by that ID.
 */
#include "hints/QAnswerNodeLineBase.h"

#include <algorithm>

#include "hints/QAnswerNodes.h"
#include "hints/QPushAnswerManager.h"

namespace Qiro {

// A node without a group, or without rows, yields 0, so real groups are numbered from 1.
bool QAnswerNodeLineBase::IsInGroupByIndex() const { return Nodes().GroupOf(mAnswerData.index) > 0; }

bool QAnswerNodeLineBase::IsInSublineByIndex() const { return Nodes().LineOf(mAnswerData.index) > 0; }

void QAnswerNodeLineBase::UpdatePartIndexList(int group) {
    mAnswerData.partIndexList = Nodes().GroupNodes(group);
    mAnswerData.groupID = group;
}

void QAnswerNodeLineBase::UpdateSublineIndexList(int line) {
    mAnswerData.sublineIndexList = Nodes().LineNodes(line);
    mAnswerData.subLineID = line;
}

int QAnswerNodeLineBase::GetMaxNodeInGroup(int group) const { return Nodes().GroupMax(group); }

int QAnswerNodeLineBase::GetMaxNodeInSubline(int line) const { return Nodes().LineMax(line); }

int QAnswerNodeLineBase::SublineHead(const AnswerData& answerData) {
    // With nodes 10, 11, 12 and completed 11, 10 the head is 12; an empty node list gives -1, the
    // same as a finished one.
    for (int node : answerData.sublineIndexList) {
        if (!Contains(answerData.sublineCompleteList, node)) return node;
    }
    return -1;
}

bool QAnswerNodeLineBase::Contains(const std::vector<int>& list, int node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}

const QAnswerNodes& QAnswerNodeLineBase::Nodes() const { return mQPushAnswerManager.Nodes(); }

void QAnswerNodeLineBase::SetIsLabelAnswer(bool value) const { mQPushAnswerManager.Record().SetIsLabelAnswer(value); }

}  // namespace Qiro
