#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/NBEventArgs.h"
#include "game/QGameHooks.h"
#include "hints/IAnswerRecord.h"
#include "hints/QAnswerNodes.h"

namespace Qiro {

class QAnswerNodeLineBase;

// Moves the walkthrough position (the progress record's AnswerData) on as the room scripts
// report their steps ("E_PushAnswer" [node]): along the main line, through groups done in
// any order, and through side lines that must be finished before the main line goes on.
// It clears the unlocked-answer flag when the step it unlocked is done, sets it for the
// table's last node, and has the record written after every report ("E_SaveData").
// It shows nothing: the answer panel asks GetAnswer. Main thread only.
class QPushAnswerManager final : public IQPushAnswerManager {
public:
    QPushAnswerManager(std::unique_ptr<IAnswerRecord> record, const QAnswerNodes::Table& table);
    ~QPushAnswerManager() override;
    QPushAnswerManager(const QPushAnswerManager&) = delete;
    QPushAnswerManager& operator=(const QPushAnswerManager&) = delete;

    // Takes the position and rebuilds the line it is on (at start and after a reset).
    void InitFunc(AnswerData& answerData) override;
    // The node whose answer is to be shown; -1 before InitFunc.
    int GetAnswer() const override;

    // "E_PushAnswer" [node number].
    void PushAnswerFunc(const std::string& tag, const Nimbo::NBEventArgs& args);
    void PushAnswer(int nodeID);

    bool IsLastNode(int nodeID) const;
    bool IsSubLine(int nodeID) const;
    void AddSublineComplete(int nodeID);
    // nodeID is the current side line's first node not done yet.
    bool IsNowSubIndex(int nodeID) const;

    // Replace the line object by a new main or side line and return it. The line replaced
    // stays alive until the report (or InitFunc) that replaced it has returned, since it
    // may be the caller.
    QAnswerNodeLineBase& UseMainLine();
    QAnswerNodeLineBase& UseSubLine();

    const QAnswerNodes& Nodes() const { return m_Nodes; }
    IAnswerRecord& Record() { return *m_Record; }
    // The line the position is on is a side line.
    bool IsOnSubLine() const { return m_OnSubLine; }

private:
    QAnswerNodeLineBase& Use(std::unique_ptr<QAnswerNodeLineBase> line);

    std::unique_ptr<IAnswerRecord> m_Record;
    QAnswerNodes m_Nodes;
    AnswerData* m_AnswerData = nullptr;
    std::unique_ptr<QAnswerNodeLineBase> nodeLine;
    bool m_OnSubLine = false;
    std::vector<std::unique_ptr<QAnswerNodeLineBase>> m_ReplacedLines;
};

}  // namespace Qiro
