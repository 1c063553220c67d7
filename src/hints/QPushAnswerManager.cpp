/*
 * Receives reported nodes as events and routes each one by kind: the table's last node, a
 * side-line node or a main-line node. It owns the current line object, which may ask to be
 * replaced while handling a report. InitFunc must supply the position first; until then reports
 * are dropped and the answer is -1.
 */
#include "hints/QPushAnswerManager.h"

#include <algorithm>

#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "hints/QAnswerMainLine.h"
#include "hints/QAnswerSubLine.h"

namespace Qiro {

QPushAnswerManager::QPushAnswerManager(std::unique_ptr<IAnswerRecord> record, const QAnswerNodes::Table& table)
    : m_Record(std::move(record)), m_Nodes(table) {
    Nimbo::NBEventManager::SP().AddEvent(
        QConst::E_PushAnswer, [this](const std::string& tag, const Nimbo::NBEventArgs& args) { PushAnswerFunc(tag, args); }, this);
}

QPushAnswerManager::~QPushAnswerManager() {
    // The handler captures this, so it is removed here, unless the event manager is already gone.
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void QPushAnswerManager::InitFunc(AnswerData& answerData) {
    m_AnswerData = &answerData;
    if (answerData.isSubline) {
        UseSubLine();
    } else {
        UseMainLine();
    }
    m_ReplacedLines.clear();
}

int QPushAnswerManager::GetAnswer() const { return nodeLine ? nodeLine->GetAnswer() : -1; }

void QPushAnswerManager::PushAnswerFunc(const std::string& tag, const Nimbo::NBEventArgs& args) {
    int nodeID = 0;
    if (args.Read(tag, nodeID)) PushAnswer(nodeID);
}

void QPushAnswerManager::PushAnswer(int nodeID) {
    if (!m_AnswerData) return;
    if (IsLastNode(nodeID)) {
        // The position stays on the last node instead of moving past it, and its answer is
        // unlocked. This path returns before E_SaveData is posted.
        m_AnswerData->index = nodeID;
        m_Record->SetIsLabelAnswer(true);
        return;
    }
    if (IsSubLine(nodeID)) {
        // Must be tested before the node is added to the completed list, since adding it moves the
        // head to the next node.
        if (m_OnSubLine && IsNowSubIndex(nodeID)) m_Record->SetIsLabelAnswer(false);
        AddSublineComplete(nodeID);
        // On the main line the node is only remembered; it counts once the position reaches that
        // side line.
        if (m_OnSubLine) nodeLine->UpdateAnswerLine();
    } else {
        nodeLine->UpdateLabelAnswer(nodeID);
        nodeLine->PushAnswerFunc(nodeID);
    }
    // Replaced lines are destroyed only now, when none of their methods is still on the call
    // stack.
    m_ReplacedLines.clear();
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_SaveData);
}

bool QPushAnswerManager::IsLastNode(int nodeID) const { return nodeID >= m_Nodes.LastNode(); }

bool QPushAnswerManager::IsSubLine(int nodeID) const { return m_Nodes.LineOf(nodeID) > 0; }

void QPushAnswerManager::AddSublineComplete(int nodeID) {
    std::vector<int>& done = m_AnswerData->sublineCompleteList;
    if (std::find(done.begin(), done.end(), nodeID) == done.end()) done.push_back(nodeID);
}

bool QPushAnswerManager::IsNowSubIndex(int nodeID) const {
    return !m_AnswerData->sublineIndexList.empty() && QAnswerNodeLineBase::SublineHead(*m_AnswerData) == nodeID;
}

QAnswerNodeLineBase& QPushAnswerManager::UseMainLine() {
    m_OnSubLine = false;
    return Use(std::make_unique<QAnswerMainLine>(*this, *m_AnswerData));
}

QAnswerNodeLineBase& QPushAnswerManager::UseSubLine() {
    m_OnSubLine = true;
    return Use(std::make_unique<QAnswerSubLine>(*this, *m_AnswerData));
}

QAnswerNodeLineBase& QPushAnswerManager::Use(std::unique_ptr<QAnswerNodeLineBase> line) {
    // The old line may be the caller, so it is kept rather than destroyed by the assignment below.
    if (nodeLine) m_ReplacedLines.push_back(std::move(nodeLine));
    nodeLine = std::move(line);
    return *nodeLine;
}

}  // namespace Qiro
