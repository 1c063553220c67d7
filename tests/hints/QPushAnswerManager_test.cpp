/*
 * Feeds reported nodes to a QPushAnswerManager and compares the walkthrough position it ends at
 * with the expected one. MakeTable turns short Node rows into the answer table, InitFunc gives the
 * manager a position that it then changes in place, and each E_PushAnswer event may move that
 * position, set the record's flags and post E_SaveData. Outcome gathers the position, the current
 * answer, the label flag and the number of saves, so a case fails on a difference in one of them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "framework/SharedInstances.h"
#include "game/AnswerData.h"
#include "hints/QPushAnswerManager.h"
#include "support/framework/EventRecorder.h"

using Qiro::AnswerData;
using Qiro::QConst;

namespace {

// Zero means no group or no side line, and pages is the number of rows the node gets: {5, 9, 0, 3}
// is node 5 in group 9, on no side line, with three rows.
struct Node {
    int id;
    int group = 0;
    int line = 0;
    int pages = 1;
};

Qiro::QAnswerNodes::Table MakeTable(const std::vector<Node>& nodes) {
    Qiro::QAnswerNodes::Table table;
    int row = 0;
    for (const Node& node : nodes) {
        for (int page = 0; page < node.pages; ++page) {
            Qiro::AnswerVo vo;
            // Row ids run through the whole table, so they part from the node ids after a node
            // with several pages: in kGroup node 5 takes rows 5 to 7 and node 6 gets row 8.
            vo.id = ++row;
            vo.NodeID = node.id;
            // Only a node's first row decides its group and side line.
            vo.GroupID = page == 0 ? node.group : 77;
            vo.SublineID = page == 0 ? node.line : 77;
            table[node.id].push_back(vo);
        }
    }
    return table;
}

// The progress record's two flags, with the writes they cost.
struct FakeRecord final : Qiro::IAnswerRecord {
    struct State {
        bool isSubline = false;
        bool isLabelAnswer = false;
        int writes = 0;
    };
    // The manager owns the record, so the flags live in a State outside it, which the test can
    // still read and which has to outlive the manager.
    explicit FakeRecord(State& state) : m_State(state) {}
    void SetIsSubline(bool value) override {
        m_State.isSubline = value;
        ++m_State.writes;
    }
    void SetIsLabelAnswer(bool value) override {
        m_State.isLabelAnswer = value;
        ++m_State.writes;
    }
    State& m_State;
};

// What a case checks after its reports.
struct Outcome {
    int index;
    std::vector<int> partIndexList;
    std::vector<int> sublineIndexList;
    std::vector<int> sublineCompleteList;
    bool onSubLine;
    int answer;
    bool labelAnswer;
    int saves;  // "E_SaveData" posted

    // Compares every field, and the lists in order: done {11, 10} differs from {10, 11}, so a case
    // also fixes the order in which nodes were recorded.
    friend bool operator==(const Outcome&, const Outcome&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Outcome& o) {
        auto list = [&](const std::vector<int>& v) {
            out << "[";
            for (std::size_t i = 0; i < v.size(); ++i) out << (i ? "," : "") << v[i];
            out << "]";
        };
        out << "index " << o.index << " part ";
        list(o.partIndexList);
        out << " subline ";
        list(o.sublineIndexList);
        out << " done ";
        list(o.sublineCompleteList);
        return out << (o.onSubLine ? " side line" : " main line") << " answer " << o.answer << " label " << o.labelAnswer
                   << " saves " << o.saves;
    }
};

struct Case {
    const char* name;
    std::vector<Node> nodes;
    AnswerData start;  // the saved position InitFunc takes
    bool labelAnswer;  // the unlocked flag before the reports
    std::vector<int> reports;
    Outcome expected;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

AnswerData At(int index) {
    AnswerData data;
    data.index = index;
    return data;
}

AnswerData OnSideLine(int index, int line, std::vector<int> nodes, std::vector<int> done) {
    AnswerData data = At(index);
    data.isSubline = true;
    data.subLineID = line;
    data.sublineIndexList = std::move(nodes);
    data.sublineCompleteList = std::move(done);
    return data;
}

const std::vector<Node> kPlain{{1}, {2}, {3}};
// 1..3, the group 9 of 4, 5, 6, then 7, 8.
const std::vector<Node> kGroup{{1}, {2}, {3}, {4, 9}, {5, 9, 0, 3}, {6, 9}, {7}, {8}};
// 8, 9, the side line 2 of 10, 11, then 12, 13.
const std::vector<Node> kSideLine{{8}, {9}, {10, 0, 2}, {11, 0, 2}, {12}, {13}};
// Side line 2 (10, 11) right before side line 3 (12), then 13, 14.
const std::vector<Node> kTwoSideLines{{9}, {10, 0, 2}, {11, 0, 2}, {12, 0, 3}, {13}, {14}};
// A group right after a node leading into it, then a group right after that group.
const std::vector<Node> kTwoGroups{{1}, {2, 5}, {3, 5}, {4, 6}, {5, 6}, {9}};

class AnswerLinesTest : public ::testing::TestWithParam<Case> {
protected:
    // Clears the shared instances between cases; by then the manager and the recorder, locals of
    // the test body, are already destroyed.
    void TearDown() override { Nimbo::SharedInstances::ResetAll(); }
};

// On a side line the index stays at the line's first node and the answer is the first node not yet
// done: with 10 done out of {10, 11} the index is 10 and the answer 11. Doing 11 too moves both to
// 12, and the side line lists keep their nodes, so IsOnSubLine has to tell that the line was left.
TEST_P(AnswerLinesTest, ReportsMoveThePositionAsTheLinesSay) {
    const Case& c = GetParam();
    const Qiro::QAnswerNodes::Table table = MakeTable(c.nodes);
    FakeRecord::State record;
    record.isLabelAnswer = c.labelAnswer;
    AnswerData position = c.start;
    Qiro::QPushAnswerManager manager(std::make_unique<FakeRecord>(record), table);
    manager.InitFunc(position);
    // Created after InitFunc, so only saves posted by the reports are counted.
    testing_support::EventRecorder events;
    for (int node : c.reports) Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_PushAnswer, {node});

    const Outcome got{position.index,           position.partIndexList, position.sublineIndexList, position.sublineCompleteList,
                      manager.IsOnSubLine(),    manager.GetAnswer(),    record.isLabelAnswer,      events.Count(QConst::E_SaveData)};
    EXPECT_EQ(got, c.expected);
    // The record starts at false, so in ARestartOnASideLineStaysOnIt, which has no reports,
    // InitFunc itself must have set it.
    EXPECT_EQ(record.isSubline, manager.IsOnSubLine()) << "the record says which line the position is on";
}

// TheWholeGroupDoneInAnyOrder starts at 4: report 5 moves the index past the group to 7 and leaves
// {4, 6} with answer 4, report 4 leaves {6}, and report 6 empties the list, so the answer becomes
// the index, 7. In these cases a report posts one save even when it moves nothing, except that of
// the last node, 3 or 50 in kPlain, which sets the label flag and posts none.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerLinesTest,
    ::testing::Values(
        Case{"MainLineNodesFollowOneAnother", kPlain, At(1), false, {1, 2}, {3, {}, {}, {}, false, 3, false, 2}},
        Case{"AnEarlierNodeIsIgnored", kPlain, At(1), false, {1, 2, 1}, {3, {}, {}, {}, false, 3, false, 3}},
        Case{"ALaterNodeJumpsPastIt", kGroup, At(1), false, {2}, {3, {}, {}, {}, false, 3, false, 1}},
        Case{"AStartInAGroupOpensIt", kGroup, At(4), false, {}, {4, {4, 5, 6}, {}, {}, false, 4, false, 0}},
        Case{"AGroupNodeDoneFirstLeavesTheOthersToDo", kGroup, At(4), false, {5}, {7, {4, 6}, {}, {}, false, 4, false, 1}},
        Case{"TheWholeGroupDoneInAnyOrder", kGroup, At(4), false, {5, 4, 6}, {7, {}, {}, {}, false, 7, false, 3}},
        Case{"ReachingAGroupOpensIt", kGroup, At(1), false, {3}, {4, {4, 5, 6}, {}, {}, false, 4, false, 1}},
        Case{"AGroupNodeDoneTwiceMovesNothingBack", kGroup, At(4), false, {5, 4, 6, 5}, {7, {}, {}, {}, false, 7, false, 4}},
        Case{"AGroupRightAfterAGroupOpensWhenItIsDone", kTwoGroups, At(1), false, {1, 3, 2},
             {4, {4, 5}, {}, {}, false, 4, false, 3}},
        Case{"ASideLineIsReachedFromTheMainLine", kSideLine, At(9), false, {9}, {10, {}, {10, 11}, {}, true, 10, false, 1}},
        Case{"ASideLineNodeOutOfOrderKeepsTheHead", kSideLine, At(9), false, {9, 11}, {10, {}, {10, 11}, {11}, true, 10, false, 2}},
        Case{"AFinishedSideLineGoesBackToTheMainLine", kSideLine, At(9), false, {9, 11, 10},
             {12, {}, {10, 11}, {11, 10}, false, 12, false, 3}},
        Case{"MainLineReportsMoveNothingOnASideLine", kSideLine, At(9), false, {9, 12}, {10, {}, {10, 11}, {}, true, 10, false, 2}},
        Case{"SideLineNodesDoneEarlyArePassedStraightThrough", kSideLine, At(9), false, {10, 11, 9},
             {12, {}, {10, 11}, {10, 11}, false, 12, false, 3}},
        Case{"ASideLineNodeDoneEarlyCountsWhenItIsReached", kSideLine, At(9), false, {10, 9},
             {10, {}, {10, 11}, {10}, true, 11, false, 2}},
        Case{"ASideLineNodeIsRecordedOnce", kSideLine, At(9), false, {11, 11, 9}, {10, {}, {10, 11}, {11}, true, 10, false, 3}},
        Case{"TwoSideLinesDoneEarlyArePassedTogether", kTwoSideLines, At(9), false, {12, 10, 11, 9},
             {13, {}, {12}, {12, 10, 11}, false, 13, false, 4}},
        Case{"TheNextSideLineFollowsAFinishedOne", kTwoSideLines, At(9), false, {9, 10, 11}, {12, {}, {12}, {10, 11}, true, 12, false, 3}},
        Case{"ARestartOnASideLineStaysOnIt", kSideLine, OnSideLine(10, 2, {10, 11}, {11}), false, {},
             {10, {}, {10, 11}, {11}, true, 10, false, 0}},
        Case{"ASavedSideLineTheTableNoLongerHasIsPassed", kPlain, OnSideLine(2, 5, {}, {}), false, {1},
             {2, {}, {}, {}, false, 2, false, 1}},
        Case{"TheLastNodeUnlocksItsAnswerWithoutASave", kPlain, At(3), false, {3}, {3, {}, {}, {}, false, 3, true, 0}},
        Case{"ANodeWithoutRowsPastTheIndexMovesIt", kTwoGroups, At(1), false, {7}, {8, {}, {}, {}, false, 8, false, 1}},
        Case{"ANodeWithoutRowsPastTheLastIsTheLast", kPlain, At(1), false, {50}, {50, {}, {}, {}, false, 50, true, 0}},
        Case{"ANodeWithoutRowsBeforeTheIndexIsIgnored", kSideLine, At(12), false, {3}, {12, {}, {}, {}, false, 12, false, 1}},
        Case{"DoingTheUnlockedStepClearsTheFlag", kGroup, At(7), true, {7}, {8, {}, {}, {}, false, 8, false, 1}},
        Case{"APassedStepKeepsTheFlag", kGroup, At(7), true, {6}, {7, {}, {}, {}, false, 7, true, 1}},
        Case{"TheGroupsFirstStepToDoClearsTheFlag", kGroup, At(4), true, {4}, {7, {5, 6}, {}, {}, false, 5, false, 1}},
        Case{"AnotherStepOfTheGroupKeepsTheFlag", kGroup, At(4), true, {6}, {7, {4, 5}, {}, {}, false, 4, true, 1}},
        Case{"TheSideLinesHeadClearsTheFlag", kSideLine, OnSideLine(10, 2, {10, 11}, {}), true, {10},
             {10, {}, {10, 11}, {10}, true, 11, false, 1}},
        Case{"AnotherSideLineNodeKeepsTheFlag", kSideLine, OnSideLine(10, 2, {10, 11}, {}), true, {11},
             {10, {}, {10, 11}, {11}, true, 10, true, 1}}),
    [](const ::testing::TestParamInfo<Case>& testCase) { return std::string(testCase.param.name); });

// With no InitFunc call there is no position to move: the answer is -1, and a report neither saves
// nor writes a flag.
TEST(AnswerManagerTest, WithoutAPositionItAnswersNothingAndIgnoresReports) {
    const Qiro::QAnswerNodes::Table table = MakeTable(kPlain);
    FakeRecord::State record;
    Qiro::QPushAnswerManager manager(std::make_unique<FakeRecord>(record), table);
    testing_support::EventRecorder events;
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_PushAnswer, {1});
    EXPECT_EQ(manager.GetAnswer(), -1);
    EXPECT_EQ(events.Count(QConst::E_SaveData), 0);
    EXPECT_EQ(record.writes, 0);
    // A plain TEST has no TearDown to clear the shared instances for the tests after it.
    Nimbo::SharedInstances::ResetAll();
}

}  // namespace
