/*
 * Checks the limits on how many of an item the bag carries, from a count read in a save to the
 * last piece used up. Tests that start from a save must write it before they open the harness,
 * which loads it. After that the bag is changed through posted events, and Contents() shows which
 * items are left and how many.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "items/ItemsFixture.h"

using items_test::Add;
using items_test::Contents;
using items_test::Post;
using Contents_t = std::vector<std::pair<int, int>>;

namespace {

// The limit is 9999. The log texts expected below spell it out, so they have to change with it.
constexpr int kMax = Qiro::LiveBag::kMaxPile;

// A save written by hand (or by an attacker) may hold any whole number as a count.
struct StoredCount {
    long long stored;
    int carried;
    bool diagnostic;
    friend void PrintTo(const StoredCount& c, std::ostream* out) { *out << c.stored; }
};

class StoredCountTest : public items_test::ItemsTest, public ::testing::WithParamInterface<StoredCount> {};

TEST_P(StoredCountTest, ACountFromASaveIsReadWithinOneToTheMostAPileHolds) {
    const StoredCount c = GetParam();
    testing_support::WriteSaveFile(data.Path(), Qiro::QConst::O_GameSaveDataPath,
                                   "{\"sceneLevelIndex\":0,\"propDic\":{\"1\":" + std::to_string(c.stored) + "}}", items_test::kFixtureKey);
    Open();
    const std::string diagnostic = "UserData.Qiro: propDic.1 is " + std::to_string(c.stored) + ", not a count from 1 to 9999";
    // Expected only where the stored count is out of range. Counting it after one more step also
    // shows that it is said once, not every frame.
    if (c.diagnostic) harness->Logs().Expect(diagnostic);
    harness->Step();
    EXPECT_EQ(harness->Logs().Count(diagnostic), c.diagnostic ? 1 : 0);
    // The count is clamped and the item kept: 0 is read as 1, and 10000 as 9999.
    EXPECT_EQ(Contents(), (Contents_t{{1, c.carried}}));
    EXPECT_EQ(events.Count(Lumo::LMEvent::UseItem), 0) << "showing the stored pile uses nothing of it";
}

INSTANTIATE_TEST_SUITE_P(Limits, StoredCountTest,
                         ::testing::Values(StoredCount{INT_MAX, kMax, true}, StoredCount{INT_MIN, 1, true}, StoredCount{0, 1, true},
                                           StoredCount{-1, 1, true}, StoredCount{kMax + 1, kMax, true}, StoredCount{kMax, kMax, false},
                                           StoredCount{1, 1, false}));

class PileArithmeticTest : public items_test::ItemsTest {
protected:
    void OpenWithPile(int count) {
        testing_support::WriteSaveFile(data.Path(), Qiro::QConst::O_GameSaveDataPath,
                                       "{\"sceneLevelIndex\":0,\"propDic\":{\"1\":" + std::to_string(count) + ",\"2\":1}}",
                                       items_test::kFixtureKey);
        Open();
    }
};

TEST_F(PileArithmeticTest, AFullPileTakesNoMoreAndNoCountOverflowsIt) {
    OpenWithPile(kMax);
    harness->Logs().Expect("BagAddItem: item 1 is carried 9999 times already");
    Add(1);
    EXPECT_EQ(Contents(), (Contents_t{{1, kMax}, {2, 1}}));

    harness->Logs().Expect("UseItem: item 1 with a count of -2147483648; nothing is taken");
    // 9999 minus INT_MIN would not fit an int; this count is refused with a message. The count of
    // 0 below takes nothing either, but no message is expected for it.
    Post(Lumo::LMEvent::UseItem, {1, true, INT_MIN});
    EXPECT_EQ(Contents(), (Contents_t{{1, kMax}, {2, 1}}));
    Post(Lumo::LMEvent::UseItem, {1, true, 0});
    EXPECT_EQ(Contents(), (Contents_t{{1, kMax}, {2, 1}})) << "none of it taken";
    // 9999 - 9998 leaves 1.
    Post(Lumo::LMEvent::UseItem, {1, true, kMax - 1});
    EXPECT_EQ(Contents(), (Contents_t{{1, 1}, {2, 1}}));
    // Asking for INT_MAX of a single piece removes the item instead of leaving a negative count.
    Post(Lumo::LMEvent::UseItem, {2, true, INT_MAX});
    EXPECT_EQ(Contents(), (Contents_t{{1, 1}})) << "more than carried uses it up";
}

// Every way of using up the last piece posts one "UseItem" and the item is gone: the bag's
// own count check removes it, not a cell that would show it with a count of 0.
struct LastPiece {
    const char* name;
    Nimbo::NBEventArgs use;
    friend void PrintTo(const LastPiece& c, std::ostream* out) { *out << c.name; }
};

class LastPieceTest : public items_test::ItemsTest, public ::testing::WithParamInterface<LastPiece> {};

TEST_P(LastPieceTest, UsingUpTheLastPiecePostsOneUse) {
    Open();
    Add(1);
    Add(2);
    Post(Lumo::LMEvent::UseItem, {1});
    ASSERT_EQ(Contents(), (Contents_t{{2, 1}}));
    Add(1);
    // The setup has already used item 1 once, so posts are counted from here. The difference of 1
    // is the test's own post, which shows that using up the last piece does not post another.
    const int before = events.Count(Lumo::LMEvent::UseItem);
    Post(Lumo::LMEvent::UseItem, GetParam().use);
    harness->Step(2);
    EXPECT_EQ(events.Count(Lumo::LMEvent::UseItem) - before, 1);
    EXPECT_EQ(Contents(), (Contents_t{{2, 1}}));
    EXPECT_EQ(items_test::CellItems(), (std::vector<int>{2, 0, 0, 0})) << "the gap closes";
}

// The names become part of the test names, where GoogleTest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Ways, LastPieceTest,
                         ::testing::Values(LastPiece{"One", {1}}, LastPiece{"Consumed", {1, true}}, LastPiece{"Counted", {1, true, 1}},
                                           LastPiece{"MoreThanCarried", {1, true, 5}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
