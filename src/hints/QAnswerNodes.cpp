/*
 * Answers group and side-line questions by scanning the table on each call. Nodes come out
 * ascending because the map is ordered by node number, and the maximum look-ups depend on that
 * order.
 */
#include "hints/QAnswerNodes.h"

#include <limits>

namespace Qiro {
namespace {

// No node number is below this, so a "greater or equal" test against the last node of an empty
// table holds for every node.
constexpr int kNoNode = std::numeric_limits<int>::min();

template <class Field>
std::vector<int> NodesWhere(const QAnswerNodes::Table& table, Field field, int value) {
    std::vector<int> nodes;
    for (const auto& [node, rows] : table) {
        // Only the first row decides. A value of 0 would collect the nodes that belong to nothing,
        // so callers looking for a real group check for a positive ID first.
        if (!rows.empty() && rows.front().*field == value) nodes.push_back(node);
    }
    return nodes;
}

int Largest(const std::vector<int>& ascending) { return ascending.empty() ? kNoNode : ascending.back(); }

}  // namespace

const AnswerVo* QAnswerNodes::FirstRow(int node) const {
    auto it = m_Table->find(node);
    return it == m_Table->end() || it->second.empty() ? nullptr : &it->second.front();
}

int QAnswerNodes::GroupOf(int node) const {
    const AnswerVo* row = FirstRow(node);
    return row ? row->GroupID : 0;
}

int QAnswerNodes::LineOf(int node) const {
    const AnswerVo* row = FirstRow(node);
    return row ? row->SublineID : 0;
}

std::vector<int> QAnswerNodes::GroupNodes(int group) const { return NodesWhere(*m_Table, &AnswerVo::GroupID, group); }

std::vector<int> QAnswerNodes::LineNodes(int line) const { return NodesWhere(*m_Table, &AnswerVo::SublineID, line); }

int QAnswerNodes::GroupMax(int group) const { return Largest(GroupNodes(group)); }

int QAnswerNodes::LineMax(int line) const { return Largest(LineNodes(line)); }

int QAnswerNodes::LastNode() const { return m_Table->empty() ? kNoNode : m_Table->rbegin()->first; }

}  // namespace Qiro
