/*
 * Fills, empties and taps the bag while its panel is open and checks the cells, the carried items,
 * the selection and the files written. Add brings in an item, Post sends the events that use or
 * deselect one, and TapCell taps a cell through the harness. The results are read back in two
 * ways: CellItems lists the ids in the order of the cells, with 0 for an empty one, and Contents
 * lists pairs of id and count. The last tests add items that combine.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/widgets/ScrollRect.h"
#include "items/BagPanel.h"
#include "items/ItemsFixture.h"

using items_test::Add;
using items_test::Bag;
using items_test::Cell;
using items_test::CellItems;
using items_test::Contents;
using items_test::Post;
using Contents_t = std::vector<std::pair<int, int>>;

namespace {

// The panel is opened at construction, so each test starts with an empty bag on view.
class BagTest : public items_test::ItemsTest {
protected:
    BagTest() { Open(); }
    void TapCell(std::size_t index) { harness->Tap(items_test::CellPoint(*harness, index)); }
    engine::ScrollRect& Scroll() { return *Bag().View()->scrollRect.Get(); }
};

TEST_F(BagTest, TheColumnKeepsItsCellsGrowsByOneCellPerItemBeyondThemAndShrinksBack) {
    EXPECT_EQ(CellItems(), (std::vector<int>{0, 0, 0, 0})) << "an empty bag shows its four cells";
    for (int id : {1, 2, 3, 5}) Add(id);
    EXPECT_EQ(CellItems(), (std::vector<int>{1, 2, 3, 5}));
    harness->Step();
    // Put at the top first, so that a position of 0 afterwards can only come from adding the item.
    Scroll().SetVerticalNormalizedPosition(1);
    Add(6);
    EXPECT_EQ(CellItems(), (std::vector<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(Cell(4).GetGameObject().GetName(), "BagCell5") << "each cell is named by its place";
    harness->Step(2);
    EXPECT_NEAR(Scroll().GetVerticalNormalizedPosition(), 0, 1e-3) << "scrolled to the new cell at the bottom";

    Post(Lumo::LMEvent::UseItem, {6});
    harness->Step();
    EXPECT_EQ(CellItems(), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(Bag().View()->parentTrans->GetChildCount(), 4) << "the fifth cell is gone";
}

TEST_F(BagTest, APileShowsItsCountOnTheBadgeFromTwoOn) {
    Add(1);
    EXPECT_FALSE(Cell(0).m_NumBg->IsActiveSelf());
    Add(1);
    EXPECT_EQ(Contents(), (Contents_t{{1, 2}}));
    EXPECT_TRUE(Cell(0).m_NumBg->IsActiveSelf());
    EXPECT_EQ(Cell(0).m_NumTxt->GetText(), "2");
    // With only an id, one piece is used: 2 becomes 1, and a single piece shows no badge.
    Post(Lumo::LMEvent::UseItem, {1});
    EXPECT_FALSE(Cell(0).m_NumBg->IsActiveSelf()) << "one left";
    EXPECT_EQ(Contents(), (Contents_t{{1, 1}}));
}

TEST_F(BagTest, AUsedUpItemClosesItsGapAndTheLastFreedPlaceIsFilledFirst) {
    for (int id : {1, 2, 3}) Add(id);
    // Counting from 0, place 1 is freed and 3 moves up. Item 5 is then inserted at place 1 and
    // pushes 3 on.
    Post(Lumo::LMEvent::UseItem, {2});
    EXPECT_EQ(CellItems(), (std::vector<int>{1, 3, 0, 0}));
    Add(5);
    EXPECT_EQ(CellItems(), (std::vector<int>{1, 5, 3, 0})) << "in the freed place, not at the end";

    // From {1, 5, 3}, using 1 frees place 0 and leaves {5, 3}; using 3 frees place 1 and leaves
    // {5}. Item 6 takes place 1, giving {5, 6}, and item 7 place 0, giving {7, 5, 6}.
    Post(Lumo::LMEvent::UseItem, {1});
    Post(Lumo::LMEvent::UseItem, {3});
    Add(6);
    Add(7);
    EXPECT_EQ(CellItems(), (std::vector<int>{7, 5, 6, 0})) << "the place freed last is filled first";
}

TEST_F(BagTest, UseItemWithFalseChangesNothingAndWritesNoFileOtherwiseTheRoomStatesAreWritten) {
    Add(1);
    const std::filesystem::path user = data.Path() / Qiro::QConst::O_GameSaveDataPath;
    const std::filesystem::path pm = data.Path() / Qiro::QConst::O_PMSaveFileName;
    // Both are deleted up front, so a file found later was written by one of the events below.
    std::filesystem::remove(user);
    std::filesystem::remove(pm);
    Post(Lumo::LMEvent::UseItem, {1, false});
    EXPECT_EQ(Contents(), (Contents_t{{1, 1}}));
    EXPECT_FALSE(std::filesystem::exists(user));
    EXPECT_FALSE(std::filesystem::exists(pm));

    Post(Lumo::LMEvent::UseItem, {99});
    EXPECT_TRUE(std::filesystem::exists(pm)) << "an item not carried still writes the room states";
    EXPECT_FALSE(std::filesystem::exists(user)) << "but the bag did not change";
    Post(Lumo::LMEvent::UseItem, {1, true, 1});
    EXPECT_TRUE(Contents().empty());
    EXPECT_TRUE((*UserData())["propDic"].empty());
}

TEST_F(BagTest, TappingSelectsDeselectsAndSwitchesTheCloseUp) {
    Add(1);
    Add(3);
    TapCell(0);
    const auto* shown = events.Last(Qiro::QConst::E_ShowDJFeature);
    ASSERT_NE(shown, nullptr);
    // The first argument is the item, the second whether its close-up is shown or closed.
    EXPECT_EQ((*shown->args.TryGet<const Qiro::BagItemVo*>(0))->ID, 1);
    EXPECT_EQ(shown->args.TryGet<bool>(1), true);
    EXPECT_EQ(Bag().SelectedIndex(), 0);
    EXPECT_EQ(Bag().SelectedItemId(), 1);
    EXPECT_TRUE(Cell(0).m_SelectImage->GetGameObject().IsActiveSelf());

    TapCell(0);
    EXPECT_EQ(events.Last(Qiro::QConst::E_ShowDJFeature)->args.TryGet<bool>(1), false) << "a second tap closes it";
    EXPECT_EQ(Bag().SelectedIndex(), -1);
    EXPECT_FALSE(Cell(0).m_SelectImage->GetGameObject().IsActiveSelf());

    TapCell(0);
    // Cell 0 is selected again and its events are dropped, so just those of the switch are
    // counted.
    events.Clear();
    TapCell(1);
    ASSERT_EQ(events.Count(Qiro::QConst::E_ShowDJFeature), 2);
    // The old close-up goes before the new one comes. It is the second event, as one of another
    // kind precedes it.
    EXPECT_EQ((*events.All()[1].args.TryGet<const Qiro::BagItemVo*>(0))->ID, 1);
    EXPECT_EQ(events.All()[1].args.TryGet<bool>(1), false);
    EXPECT_EQ((*events.Last(Qiro::QConst::E_ShowDJFeature)->args.TryGet<const Qiro::BagItemVo*>(0))->ID, 3);
    EXPECT_EQ(events.Last(Qiro::QConst::E_ShowDialog)->args.TryGet<int>(0), 7) << "the letter's dialog";
    ReadDialog();
    EXPECT_EQ(Bag().SelectedItemId(), 3);
    EXPECT_FALSE(Cell(0).m_SelectImage->GetGameObject().IsActiveSelf());

    events.Clear();
    TapCell(2);
    EXPECT_EQ(events.Count(Lumo::LMEvent::SelectItem), 0) << "an empty cell selects nothing";
    EXPECT_EQ(Bag().SelectedItemId(), 3);

    Post(Lumo::LMEvent::ClearSelectItem);
    EXPECT_EQ(Bag().SelectedIndex(), -1);
    EXPECT_EQ(events.Count(Qiro::QConst::E_ShowDJFeature), 0) << "forgotten without closing the close-up";
    TapCell(1);
    // Unlike ClearSelectItem, this one also sends the event that closes the close-up.
    Post(Qiro::QConst::E_UnSelectBagItem);
    EXPECT_EQ(Bag().SelectedIndex(), -1);
    EXPECT_EQ(events.Last(Qiro::QConst::E_ShowDJFeature)->args.TryGet<bool>(1), false);
}

TEST_F(BagTest, AddingOrUsingAnItemLeavesNothingSelected) {
    Add(1);
    TapCell(0);
    Add(2);
    EXPECT_EQ(Bag().SelectedIndex(), -1);
    EXPECT_FALSE(Cell(0).m_SelectImage->GetGameObject().IsActiveSelf());
}

struct CombineCase {
    const char* name;
    std::vector<int> adds;
    Contents_t contents;
    const char* diagnostic;
};

class CombineTest : public items_test::ItemsTest, public ::testing::WithParamInterface<CombineCase> {};

TEST_P(CombineTest, CombinationsUseTheirIngredientsUpOnlyWhenEveryOneIsCarried) {
    const CombineCase& c = GetParam();
    Open();
    if (c.diagnostic) harness->Logs().Expect(c.diagnostic);
    for (int id : c.adds) Add(id);
    EXPECT_EQ(Contents(), c.contents);
    if (c.diagnostic) {
        EXPECT_EQ(harness->Logs().Count(c.diagnostic), 1);
    }
}

// 10 and 11 make 12; in Chain that 12 goes on with the waiting 13 to make 14. 17 takes two of 15
// and one 16, so Short keeps its items. A product without a row leaves its ingredients in the bag.
// In EndlessChain one added 30 ends as 17 pieces, where the chain is cut off.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombineTest,
    ::testing::Values(CombineCase{"Pair", {10, 11}, {{12, 1}}, nullptr},
                      CombineCase{"Missing", {10}, {{10, 1}}, nullptr},
                      CombineCase{"Chain", {13, 10, 11}, {{14, 1}}, nullptr},
                      CombineCase{"Short", {15, 16}, {{15, 1}, {16, 1}}, nullptr},
                      CombineCase{"Counted", {15, 16, 15}, {{17, 1}}, nullptr},
                      CombineCase{"ProductWithoutRow", {20, 21}, {{20, 1}, {21, 1}}, "makes item 999, which has no row"},
                      CombineCase{"ItemWithoutRow", {999, 1}, {{1, 1}}, "item 999 has no row in Configs/BagItemCfg; nothing is added"},
                      CombineCase{"EndlessChain", {30}, {{30, 17}}, "the chain stops there"}),
    [](const ::testing::TestParamInfo<CombineCase>& param) { return param.param.name; });

}  // namespace
