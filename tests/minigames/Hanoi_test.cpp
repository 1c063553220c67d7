// The tower of Hanoi in its room (the fixture's three discs on three pillars) and its
// solver on positions made by hand.
#include <gtest/gtest.h>

#include "minigames/HanoiSolver.h"
#include "minigames/MovingFixture.h"
#include "minigames/QHanoiManager.h"

namespace minigames_test {
namespace {

using Position = std::vector<std::vector<int>>;

// Plays the room by dragging and looks at the outcome from two sides: Shown reads the position the
// rules hold, Stacks the disc objects in the scene. Tests compare both, because either could be
// right while the other is wrong.
class HanoiTest : public MovingTest {
protected:
    static std::string PillarPath(int pillar) { return "Tower/Pillar" + std::to_string(pillar); }
    // The drag goes from pillar to pillar and names no disc. The disc that moves is the top one of
    // the first pillar.
    void Move(int from, int to) { Drag(PillarPath(from), PillarPath(to)); }
    // One list of disc numbers per pillar, top disc first, where 0 is the smallest. This is the
    // reverse of Stacks: the start is {0, 1, 2} here and "Disc2 Disc1 Disc0" there.
    Position Shown() const {
        Position position;
        for (const auto& pillar : Qiro::QHanoiManager::Instance()->mHanoiList) position.push_back(pillar->hanoi.GetIDArray());
        return position;
    }
    // The disc objects under each pillar, bottom first, as the player sees them.
    std::vector<std::string> Stacks() const {
        std::vector<std::string> stacks;
        for (int pillar = 0; pillar < 3; ++pillar) {
            std::string names;
            for (const auto& child : Object(PillarPath(pillar)).GetChildren()) names += (names.empty() ? "" : " ") + child->GetName();
            stacks.push_back(names);
        }
        return stacks;
    }
    std::string States() const { return Get<PuzzleProbe>("Tower").States(); }
};

TEST_F(HanoiTest, SevenMovesWinOnTheSeventhWhenTheThirdPillarHoldsEveryDisc) {
    Open("Hanoi");
    EXPECT_EQ(Shown(), (Position{{0, 1, 2}, {}, {}}));
    EXPECT_EQ(Stacks(), (std::vector<std::string>{"Disc2 Disc1 Disc0", "", ""}));
    // The shortest solution for three discs, 2^3 - 1 = 7 moves. The first three put discs 0 and 1
    // on pillar 1, the fourth takes disc 2 to the goal, and the last three bring the two small
    // discs after it.
    const std::vector<std::pair<int, int>> moves = {{0, 2}, {0, 1}, {2, 1}, {0, 2}, {1, 0}, {1, 2}, {0, 2}};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // Checked before every move, so a win that comes too early fails at the move where it
        // happened.
        EXPECT_EQ(States(), "") << "before move " << i + 1;
        Move(moves[i].first, moves[i].second);
    }
    EXPECT_EQ(States(), "S_Win");
    EXPECT_EQ(Stacks(), (std::vector<std::string>{"", "", "Disc2 Disc1 Disc0"}));
    // Stacked from the pillar's foot by itemOffset, each disc shown at its own size.
    for (int k = 0; k < 3; ++k) {
        // Child 0 is the disc at the foot, so the heights from the bottom up are 0, 0.3 and 0.6.
        const engine::Transform& disc = *Object(PillarPath(2)).GetTransform().GetChild(k);
        EXPECT_FLOAT_EQ(disc.GetLocalPosition().y, 0.3f * static_cast<float>(k));
        EXPECT_TRUE(disc.GetGameObject().IsActiveSelf());
    }
    EXPECT_EQ(Mixer().GetStartedCount(), 7u) << "a sound on every move";
}

TEST_F(HanoiTest, AllDiscsOnTheSecondPillarDoNotWin) {
    Open("Hanoi");
    // The seven winning moves with pillars 1 and 2 exchanged. They build an equally complete
    // tower, so only the choice of pillar can keep it from winning.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 2}, {0, 1}, {2, 0}, {2, 1}, {0, 1}}) Move(from, to);
    EXPECT_EQ(Shown(), (Position{{}, {0, 1, 2}, {}}));
    EXPECT_EQ(States(), "");
}

TEST_F(HanoiTest, RefusedDropsLeaveThePositionAndShowTheDiscAgain) {
    Open("Hanoi");
    Move(0, 2);  // disc 0 on the goal
    Move(0, 2);  // disc 1 onto the smaller disc 0
    EXPECT_EQ(Shown(), (Position{{1, 2}, {}, {0}}));
    Move(0, 0);  // back onto its own pillar: not a drop target for it
    Move(1, 0);  // an empty pillar starts no drag
    EXPECT_EQ(Shown(), (Position{{1, 2}, {}, {0}}));
    EXPECT_EQ(Stacks(), (std::vector<std::string>{"Disc2 Disc1", "", "Disc0"}));
    // A refused drag must not leave its disc hidden, so all three have to be found again.
    for (const char* disc : {"Disc0", "Disc1", "Disc2"}) EXPECT_NE(harness->Find(disc), nullptr) << disc << " shown";
    EXPECT_EQ(Mixer().GetStartedCount(), 1u) << "refused drops make no sound";
    // The next line dereferences the saved data, so the test has to stop here if there is none.
    ASSERT_TRUE(UserData());
    EXPECT_EQ((*UserData())["hntList"], engine::Json::parse("[[1, 2], [], [0]]")) << "only the accepted move was saved";
}

TEST_F(HanoiTest, ARestartShowsThePositionLastSavedAndGoesOnFromIt) {
    Open("Hanoi");
    Move(0, 2);
    Move(0, 1);
    // Opening the room again stands for the restart. Nothing asks for a save in between, so the
    // two moves must have been stored as they were made.
    Open("Hanoi");
    EXPECT_EQ(Shown(), (Position{{2}, {1}, {0}}));
    EXPECT_EQ(Stacks(), (std::vector<std::string>{"Disc2", "Disc1", "Disc0"}));
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{2, 1}, {0, 2}, {1, 0}, {1, 2}, {0, 2}}) Move(from, to);
    EXPECT_EQ(States(), "S_Win") << "five moves more, as the solver says";
}

TEST_F(HanoiTest, ASavedPositionThatDoesNotFitStartsOverAndTheSaveIsReplacedOnlyByAMove) {
    // Each saved position breaks one rule. The fourth one, for instance, has three pillars and
    // only known discs, but disc 1 lies on both pillar 0 and pillar 1.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[[0, 1, 2], []]", "it has 2 pillars, not 3"},
        {"[[0, 1], [2], [], []]", "it has 4 pillars, not 3"},
        {"[[0, 1], [7], []]", "pillar 1 holds disc 7; the discs are 0 to 2"},
        {"[[0, 1], [1], [2]]", "disc 1 is there twice"},
        {"[[0, 1], [], []]", "disc 2 is on no pillar"},
        {"[[1, 0, 2], [], []]", "pillar 0 has disc 1 on the smaller disc 0"},
    };
    for (const auto& [saved, problem] : cases) {
        // The hub gives access to the save store without loading the tower, which would read the
        // position. The harness is then dropped, so the tower starts in a new one and finds the
        // bad position there.
        Open("Hub");
        SaveStore().SetHnt(engine::Json::parse(saved).get<Position>());
        harness.reset();
        Open("Hanoi", {"does not fit (" + problem + "); starting over"});
        EXPECT_EQ(Shown(), (Position{{0, 1, 2}, {}, {}})) << saved;
        EXPECT_EQ((*UserData())["hntList"], engine::Json::parse(saved)) << "kept until a move";
        // The move is played from the fresh start, so the new save is [[1, 2], [0], []] whatever
        // the bad one held.
        Move(0, 1);
        EXPECT_EQ((*UserData())["hntList"], engine::Json::parse("[[1, 2], [0], []]")) << saved;
    }
}

TEST(HanoiSolver, FewestMovesFromTheStartFromAPositionAndFromAWonOne) {
    struct Case {
        Position position;
        std::size_t moves;
    };
    // A full tower away from the goal takes 2^n - 1 moves: 7 for three discs, 15 for four. In the
    // won position disc 0 has to leave the goal and return, which makes 2.
    const std::vector<Case> cases = {
        {{{0, 1, 2}, {}, {}}, 7},
        {{{}, {0, 1, 2}, {}}, 7},
        {{{2}, {1}, {0}}, 5},  // two moves into the best line
        {{{0}, {}, {1, 2}}, 1},
        {{{}, {0, 1}, {2}}, 3},
        {{{}, {}, {0, 1, 2}}, 2},  // won already: judged only when a disc reaches the goal
        {{{0, 1, 2, 3}, {}, {}}, 15},
    };
    for (const Case& c : cases) {
        // The number of discs is counted from the position itself, so the two agree in every case
        // here. The next test passes pairs that don't.
        int discs = 0;
        for (const auto& pillar : c.position) discs += static_cast<int>(pillar.size());
        const Qiro::PuzzleVerdict verdict = Qiro::HanoiSolver::Solve(discs, c.position);
        EXPECT_TRUE(verdict.solvable) << verdict.reason;
        EXPECT_EQ(verdict.steps.size(), c.moves) << engine::Json(c.position).dump();
    }
    EXPECT_EQ(Qiro::HanoiSolver::Solve(3, {{0, 1, 2}, {}, {}}).steps.front(), "drag disc 0 from pillar 0 to pillar 2");
}

TEST(HanoiSolver, NoDiscsOrAPositionThatDoesNotFitIsUnsolvable) {
    // In order: no discs, only two pillars, disc 1 on the smaller disc 0, disc 2 missing, and a
    // disc 2 where two discs allow only 0 and 1.
    const std::vector<std::pair<int, Position>> cases = {
        {0, {{}, {}, {}}},
        {3, {{0, 1, 2}, {}}},
        {3, {{1, 0, 2}, {}, {}}},
        {3, {{0, 1}, {}, {}}},
        {2, {{0, 1, 2}, {}, {}}},
    };
    for (const auto& [discs, position] : cases) {
        const Qiro::PuzzleVerdict verdict = Qiro::HanoiSolver::Solve(discs, position);
        EXPECT_FALSE(verdict.solvable) << engine::Json(position).dump();
        EXPECT_FALSE(verdict.reason.empty());
    }
}

TEST_F(HanoiTest, TheSolverOfTheRoomStartsFromTheSavedPositionAndItsStepsWinIt) {
    Open("Hanoi");
    Move(0, 2);
    Move(0, 1);
    const Qiro::PuzzleVerdict verdict = Qiro::HanoiSolver::Solve(*Qiro::QHanoiManager::Instance());
    ASSERT_TRUE(verdict.solvable) << verdict.reason;
    ASSERT_EQ(verdict.steps.size(), 5u);
    for (const std::string& step : verdict.steps) {
        // "drag disc D from pillar A to pillar B"
        const std::size_t to = step.rfind(' ');
        // The found text starts right after A, so A is the character before it, and B follows the
        // last space. This relies on pillar numbers of one digit. The disc number isn't needed,
        // since Move takes the top disc.
        const std::size_t from = step.rfind(" to pillar ");
        Move(std::stoi(step.substr(from - 1, 1)), std::stoi(step.substr(to + 1)));
    }
    EXPECT_EQ(States(), "S_Win");
}

}  // namespace
}  // namespace minigames_test
