#pragma once
#include <map>
#include <vector>

#include "framework/AnswerVo.h"

namespace Qiro {

// The walkthrough table seen as numbered nodes: the answer rows grouped by NodeID (each
// node's pages, in table order), a node's group and side line being those of its first
// row. A node number without rows has no group and no side line. It reads the table it
// is given and keeps nothing of its own.
class QAnswerNodes {
public:
    using Table = std::map<int, std::vector<AnswerVo>>;

    // NOTE: the table outlives this view of it (the answer table's, kept for the run).
    explicit QAnswerNodes(const Table& table) : m_Table(&table) {}

    // GroupID / SublineID of the node's first row; 0 for none.
    int GroupOf(int node) const;
    int LineOf(int node) const;
    // Every node of the group or side line, ascending.
    std::vector<int> GroupNodes(int group) const;
    std::vector<int> LineNodes(int line) const;
    // The largest node of the group or side line; the smallest int when it has none.
    int GroupMax(int group) const;
    int LineMax(int line) const;
    // The largest node number of the table; the smallest int for an empty table.
    int LastNode() const;

private:
    const AnswerVo* FirstRow(int node) const;

    const Table* m_Table;
};

}  // namespace Qiro
