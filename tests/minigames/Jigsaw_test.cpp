// The jigsaw: its grid, its layout in the room (the fixture's 3 x 2 picture with gaps),
// swaps by drag, the repair of a layout that does not fit, and its solver.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "minigames/MovingFixture.h"
#include "minigames/PintuItem.h"
#include "minigames/PintuManager.h"
#include "minigames/PintuSolver.h"

namespace minigames_test {
namespace {

// A slot is a piece's place among the children of Picture, so Order shows the layout as the scene
// holds it. Saved(20) gives the same layout as the rules store it, one piece number per slot.
class JigsawTest : public MovingTest {
protected:
    static std::string PiecePath(int piece) { return "Picture/Piece" + std::to_string(piece); }
    // The piece names by slot (sibling position).
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& child : Object("Picture").GetChildren()) names.push_back(child->GetName());
        return names;
    }
    engine::Vector3 LocalOf(int piece) const { return Object(PiecePath(piece)).GetTransform().GetLocalPosition(); }
    int SortingOf(int piece) const { return Get<engine::SpriteRenderer>(PiecePath(piece)).GetSortingOrder(); }
    std::string States() const { return Get<PuzzleProbe>("Picture").States(); }
};

// One grid component serves all cases. Each case sets every field before InitPosInfo works out the
// slots, so nothing is carried over from the case before.
TEST_F(JigsawTest, GridSlotsWithAndWithoutGaps) {
    Open("Hub");
    struct Case {
        int lineNum, colNum;
        float cell;
        int cutLine;
        float offsetX;
        int cutCol;
        float offsetY;
        std::vector<engine::Vector2> slots;  // row by row from the top left
    };
    // The third case shows how a gap is shared out. Without it the four cells lie at -200, -100, 0
    // and 100. A gap of 20 before column 2 moves the first two left by 10 and the others right by
    // 10, which gives -210, -110, 10 and 110.
    const std::vector<Case> cases = {
        {3, 3, 100, 0, 0, 0, 0, {{-100, 100}, {0, 100}, {100, 100}, {-100, 0}, {0, 0}, {100, 0}, {-100, -100}, {0, -100}, {100, -100}}},
        {4, 1, 100, 0, 0, 0, 0, {{-200, 0}, {-100, 0}, {0, 0}, {100, 0}}},  // an even row is not centred
        {4, 1, 100, 2, 20, 0, 0, {{-210, 0}, {-110, 0}, {10, 0}, {110, 0}}},
        // A gap between the rows; the first slot never takes a gap's shift.
        {2, 2, 100, 5, 0, 1, 30, {{-100, 15}, {0, 15}, {-100, -115}, {0, -115}}},
        {2, 2, 100, 0, 40, 0, 0, {{-120, 0}, {20, 0}, {-80, -100}, {20, -100}}},  // a gap from column 0 on
    };
    engine::GameObject& root = engine::GameObject::Create("Grid");
    auto& grid = root.AddComponent<Qiro::PintuManager>();
    for (const Case& c : cases) {
        grid.lineNum = c.lineNum;
        grid.colNum = c.colNum;
        grid.cellWide = grid.cellHigh = c.cell;
        grid.cutLineNumArr = c.cutLine;
        grid.offsetX = c.offsetX;
        grid.cutColNumArr = c.cutCol;
        grid.offsetY = c.offsetY;
        grid.InitPosInfo();
        for (std::size_t slot = 0; slot < c.slots.size(); ++slot) {
            // mPosArray is indexed by column and then row, and lineNum is the number of cells in a
            // row. In the 3 x 3 case slot 5 is column 5 % 3 = 2 and row 5 / 3 = 1, which lies at
            // (100, 0).
            const engine::Vector2 at = grid.mPosArray[slot % static_cast<std::size_t>(c.lineNum)][slot / static_cast<std::size_t>(c.lineNum)];
            EXPECT_NEAR(at.x, c.slots[slot].x, 1e-4) << c.lineNum << "x" << c.colNum << " slot " << slot;
            EXPECT_NEAR(at.y, c.slots[slot].y, 1e-4) << c.lineNum << "x" << c.colNum << " slot " << slot;
        }
    }
}

TEST_F(JigsawTest, PiecesLieInTheirLayoutsSlotsDrawnInSlotOrder) {
    Open("Jigsaw");
    EXPECT_EQ(Order(), (std::vector<std::string>{"Piece1", "Piece0", "Piece2", "Piece3", "Piece5", "Piece4"}));
    // The columns are 1.2 and then 1.4 apart, so a gap of 0.2 lies before the third one. It is
    // split as 0.1 to either side, which is why the middle piece lies at -0.1 and not at 0.
    const std::vector<std::pair<int, engine::Vector2>> slots = {{1, {-1.3f, 0.15f}}, {0, {-0.1f, 0.15f}}, {2, {1.3f, 0.15f}},
                                                                {3, {-1.3f, -1.35f}}, {5, {-0.1f, -1.35f}}, {4, {1.3f, -1.35f}}};
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const auto& [piece, at] = slots[slot];
        EXPECT_NEAR(LocalOf(piece).x, at.x, 1e-4) << "Piece" << piece;
        EXPECT_NEAR(LocalOf(piece).y, at.y, 1e-4) << "Piece" << piece;
        // The drawing order follows the slot and not the piece: slot 0 gets 11 and slot 5 gets 16.
        EXPECT_EQ(SortingOf(piece), 10 + static_cast<int>(slot) + 1) << "Piece" << piece;
    }
}

TEST_F(JigsawTest, ASwapTradesPlacesSlotsAndDrawingOrdersAndTheLastOneWins) {
    Open("Jigsaw");
    // Both places are copied before the drag, because afterwards the pieces have moved.
    const engine::Vector3 first = LocalOf(1);
    const engine::Vector3 second = LocalOf(0);
    Drag(PiecePath(1), PiecePath(0));  // slot 0 onto slot 1
    EXPECT_EQ(Order(), (std::vector<std::string>{"Piece0", "Piece1", "Piece2", "Piece3", "Piece5", "Piece4"}));
    EXPECT_NEAR(LocalOf(0).x, first.x, 1e-4);
    EXPECT_NEAR(LocalOf(1).x, second.x, 1e-4);
    EXPECT_EQ(SortingOf(0), 11);
    EXPECT_EQ(SortingOf(1), 12);
    // The saved row lists the piece in each slot. After this swap only slots 4 and 5 are still
    // exchanged.
    EXPECT_EQ(Saved(20), (std::vector<int>{0, 1, 2, 3, 5, 4}));
    EXPECT_EQ(Mixer().GetStartedCount(), 1u);
    EXPECT_EQ(States(), "");
    for (int piece = 0; piece < 6; ++piece) EXPECT_NE(harness->Find(PiecePath(piece)), nullptr) << "Piece" << piece << " shown";

    Drag(PiecePath(5), PiecePath(0));  // Piece5 may only go onto Piece4
    EXPECT_EQ(Order(), (std::vector<std::string>{"Piece0", "Piece1", "Piece2", "Piece3", "Piece5", "Piece4"}));
    EXPECT_NE(harness->Find(PiecePath(5)), nullptr) << "shown again where it was";
    // The count is still 1, so the refused drag made no sound.
    EXPECT_EQ(Mixer().GetStartedCount(), 1u);

    Drag(PiecePath(5), PiecePath(4));  // slot 4 onto slot 5: the picture is whole
    EXPECT_EQ(States(), "S_Win");
    EXPECT_EQ(Saved(20), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(JigsawTest, ARestartLaysThePiecesOutAsLastSwapped) {
    Open("Jigsaw");
    Drag(PiecePath(1), PiecePath(0));
    ASSERT_TRUE(harness->Drive().Step());
    // The save is written explicitly before the room is opened again, which the tower's restart
    // test doesn't need.
    SaveStore().SaveData();
    Open("Jigsaw");
    EXPECT_EQ(Order(), (std::vector<std::string>{"Piece0", "Piece1", "Piece2", "Piece3", "Piece5", "Piece4"}));
    EXPECT_NEAR(LocalOf(0).x, -1.3f, 1e-4);
    // One swap is left, and it wins only if the rules hold the same order as the scene. Had they
    // gone back to the first layout, slots 0 and 1 would still be wrong for them.
    Drag(PiecePath(5), PiecePath(4));
    EXPECT_EQ(States(), "S_Win") << "the rules restored the same order";
}

TEST_F(JigsawTest, PiecesOnAnchorsFollowTheLayoutAndComeBackAsLastSwapped) {
    Open("Anchors");
    // Row 22 lays out 2, 0, 1: Piece2 on the first anchor, Piece0 on the second.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Piece2", "Piece0", "Piece1"}));
    // Anchor places are compared exactly. That works because -1.5, 0 and 1 have no rounding error
    // as floats, unlike the grid's places, which need a tolerance.
    EXPECT_EQ(LocalOf(2), engine::Vector3(-1.5f, 1, 0));
    EXPECT_EQ(LocalOf(0), engine::Vector3(0, -1, 0));
    EXPECT_EQ(LocalOf(1), engine::Vector3(1.5f, 1, 0));
    // Piece0 lies in slot 1, where the grid would have given it 12.
    EXPECT_EQ(SortingOf(0), 7) << "anchors keep the drawing orders";
    Drag(PiecePath(2), PiecePath(0));
    SaveStore().SaveData();
    Open("Anchors");
    EXPECT_EQ(Order(), (std::vector<std::string>{"Piece0", "Piece2", "Piece1"}));
    EXPECT_EQ(LocalOf(0), engine::Vector3(-1.5f, 1, 0));
    Drag(PiecePath(2), PiecePath(1));
    EXPECT_EQ(States(), "S_Win");
}

TEST_F(JigsawTest, ASavedLayoutThatDoesNotFitIsRepairedAndPlayedAsShown) {
    // A piece keeps its slot where it is valid and comes up for the first time. The other slots
    // are filled with the missing pieces in rising order. In {5, 5, 0, 1, 2, 3} the second 5 gives
    // way to the missing 4, and {2, 1} is continued with 0, 3, 4, 5.
    const std::vector<std::tuple<std::vector<int>, std::string, std::vector<std::string>>> cases = {
        {{5, 5, 0, 1, 2, 3}, "piece 5 lies in two slots", {"Piece5", "Piece4", "Piece0", "Piece1", "Piece2", "Piece3"}},
        {{1, 0, 9, 3, 5, 4}, "slot 2 holds 9, which is no piece", {"Piece1", "Piece0", "Piece2", "Piece3", "Piece5", "Piece4"}},
        {{2, 1}, "it has 2 slots for 6 pieces", {"Piece2", "Piece1", "Piece0", "Piece3", "Piece4", "Piece5"}},
        {{}, "it has 0 slots for 6 pieces", {"Piece0", "Piece1", "Piece2", "Piece3", "Piece4", "Piece5"}},
    };
    for (const auto& [saved, problem, order] : cases) {
        Open("Hub");
        SaveStore().SetPuzzleData(20, saved);
        SaveStore().SaveData();
        Open("Jigsaw", {"does not fit its pieces (" + problem + "); repaired"});
        EXPECT_EQ(Order(), order) << problem;
        std::vector<int> shown;
        // Takes the last character of the name as the piece number, so it works for pieces 0 to 9
        // only.
        for (const std::string& name : order) shown.push_back(name.back() - '0');
        EXPECT_EQ(Saved(20), shown) << "the rules play the layout shown";
    }
}

TEST_F(JigsawTest, TheRoomsSolverStepsSolveIt) {
    Open("Jigsaw");
    const Qiro::PuzzleVerdict verdict = Qiro::PintuSolver::Solve(Get<Qiro::PintuManager>("Picture"));
    ASSERT_TRUE(verdict.solvable) << verdict.reason;
    for (const std::string& step : verdict.steps) {
        // "drag PieceA onto PieceB"
        Drag("Picture/" + step.substr(5, 6), "Picture/" + step.substr(step.size() - 6));
    }
    EXPECT_EQ(States(), "S_Win");
}

TEST(PintuSolver, SwapsAllowedByTheItemTableMustJoinThePiecesThatTradeSlots) {
    using Piece = Qiro::PintuSolver::Piece;
    const std::vector<Piece> everyPair = {{"A", {"B", "C"}}, {"B", {"A", "C"}}, {"C", {"A", "B"}}};
    const std::vector<Piece> chain = {{"A", {"B"}}, {"B", {"C"}}, {"C", {}}};  // A-B, B-C: A and C trade through B
    const std::vector<Piece> apart = {{"A", {"B"}}, {"B", {}}, {"C", {}}};
    // The start and the answer give the piece in each slot, as a position in the piece list. The
    // lists are held by pointer and have to outlive the cases.
    struct Case {
        const std::vector<Piece>* pieces;
        std::vector<int> start, answer;
        bool checkATime;
        bool solvable;
        std::size_t steps;
    };
    // The chain needs three swaps because A and C can't trade directly: {2, 1, 0} becomes {2, 0,
    // 1} by A and B, {1, 0, 2} by B and C, and {0, 1, 2} by A and B again. With checkATime false
    // the same start as in the first case takes one step more, for the request to judge.
    const std::vector<Case> cases = {
        {&everyPair, {2, 0, 1}, {0, 1, 2}, true, true, 2},
        {&chain, {2, 1, 0}, {0, 1, 2}, true, true, 3},
        {&apart, {1, 0, 2}, {0, 1, 2}, true, true, 1},
        {&apart, {2, 1, 0}, {0, 1, 2}, true, false, 0},  // C trades with nobody
        {&everyPair, {0, 1, 2}, {0, 1, 2}, true, true, 2},  // solved at the start: a swap and back
        {&everyPair, {2, 0, 1}, {0, 1, 2}, false, true, 3},  // judged when content asks
        {&everyPair, {0, 0, 1}, {0, 1, 2}, true, false, 0},  // not a permutation of the start
        {&everyPair, {0, 1}, {0, 1}, true, false, 0},        // fewer slots than pieces
    };
    for (const Case& c : cases) {
        const Qiro::PuzzleVerdict verdict = Qiro::PintuSolver::Solve(*c.pieces, c.start, c.answer, c.checkATime);
        EXPECT_EQ(verdict.solvable, c.solvable) << engine::Json(c.start).dump() << ": " << verdict.reason;
        if (c.solvable) {
            EXPECT_EQ(verdict.steps.size(), c.steps) << engine::Json(c.start).dump();
        } else {
            EXPECT_FALSE(verdict.reason.empty());
        }
    }
}

}  // namespace
}  // namespace minigames_test
