#pragma once
#include <vector>

#include "game/AnswerData.h"

namespace Qiro {

class QAnswerNodes;
class QPushAnswerManager;

// The line the walkthrough position is on: the main line or a side line. A line reads and
// moves the position (the progress record's AnswerData, shared with the manager) and asks
// its manager to replace it by the other kind when the position changes lines. The base
// does nothing and answers -1.
class QAnswerNodeLineBase {
public:
    QAnswerNodeLineBase(QPushAnswerManager& manager, AnswerData& answerData)
        : mQPushAnswerManager(manager), mAnswerData(answerData) {}
    virtual ~QAnswerNodeLineBase() = default;
    QAnswerNodeLineBase(const QAnswerNodeLineBase&) = delete;
    QAnswerNodeLineBase& operator=(const QAnswerNodeLineBase&) = delete;

    // A reported node that is not on a side line.
    virtual void PushAnswerFunc(int /*nodeID*/) {}
    // The node whose answer is to be shown.
    virtual int GetAnswer() const { return -1; }
    // Clears the unlocked flag when the reported node is the step whose answer it unlocked.
    virtual void UpdateLabelAnswer(int /*nodeID*/) {}
    // Brings the line up to date with the position.
    virtual void UpdateAnswerLine() {}

    // The first node of the position's side line not done yet; -1 when all are done.
    static int SublineHead(const AnswerData& answerData);

protected:
    bool IsInGroupByIndex() const;
    bool IsInSublineByIndex() const;
    // The open group becomes `group`, all of its nodes still to do.
    void UpdatePartIndexList(int group);
    // The current side line becomes `line`.
    void UpdateSublineIndexList(int line);
    int GetMaxNodeInGroup(int group) const;
    int GetMaxNodeInSubline(int line) const;
    int GetSublineHeadIndex() const { return SublineHead(mAnswerData); }
    static bool Contains(const std::vector<int>& list, int node);

    const QAnswerNodes& Nodes() const;
    void SetIsLabelAnswer(bool value) const;

    QPushAnswerManager& mQPushAnswerManager;
    AnswerData& mAnswerData;
};

}  // namespace Qiro
