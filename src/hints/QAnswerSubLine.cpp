#include "hints/QAnswerSubLine.h"

#include <limits>

#include "hints/QAnswerNodes.h"
#include "hints/QPushAnswerManager.h"

namespace Qiro {

QAnswerSubLine::QAnswerSubLine(QPushAnswerManager& manager, AnswerData& answerData) : QAnswerNodeLineBase(manager, answerData) {
    manager.Record().SetIsSubline(true);
}

void QAnswerSubLine::PushAnswerFunc(int) { UpdateAnswerLine(); }

int QAnswerSubLine::GetAnswer() const { return GetSublineHeadIndex(); }

void QAnswerSubLine::UpdateLabelAnswer(int nodeID) {
    if (!mAnswerData.sublineIndexList.empty() && nodeID == GetSublineHeadIndex()) SetIsLabelAnswer(false);
}

void QAnswerSubLine::UpdateAnswerLine() {
    // Each pass moves index past a side line's largest node, so the walk ends.
    while (GetSublineHeadIndex() == -1) {
        // A side line the table no longer has (a position saved with an older table) is
        // passed where the position stands rather than sent to the smallest int.
        const int last = GetMaxNodeInSubline(mAnswerData.subLineID);
        if (last != std::numeric_limits<int>::min()) mAnswerData.index = last + 1;
        if (!IsInSublineByIndex()) {
            // NOTE: this line is replaced here; the manager keeps it alive until the report ends.
            mQPushAnswerManager.UseMainLine().UpdateAnswerLine();
            return;
        }
        UpdateSublineIndexList(Nodes().LineOf(mAnswerData.index));
    }
}

}  // namespace Qiro
