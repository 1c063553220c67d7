/*
 * Checks the order in which a LiveBag hands out its entries as items are added, refused and
 * removed. Order() collects the ids through ForEach, so an expectation compares the whole
 * sequence.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/LiveBag.h"

namespace {

std::vector<int> Order(const Qiro::LiveBag& bag) {
    std::vector<int> ids;
    bag.ForEach([&](int id, const Qiro::BagItemVo&) { ids.push_back(id); });
    return ids;
}

Qiro::BagItemVo Item(int pile) {
    Qiro::BagItemVo item;
    item.NumPile = pile;
    return item;
}

TEST(LiveBagTest, ItemsKeepTheirEntryOrderAndReuseTheLatestFreedPlaceFirst) {
    Qiro::LiveBag bag;
    for (int id : {5, 3, 9, 1}) EXPECT_TRUE(bag.Add(id, Item(1)));
    EXPECT_FALSE(bag.Add(3, Item(7))) << "an id is in the bag once";
    EXPECT_EQ(bag.Find(3)->NumPile, 1);
    EXPECT_EQ(Order(bag), (std::vector<int>{5, 3, 9, 1}));

    EXPECT_TRUE(bag.Remove(3));
    EXPECT_TRUE(bag.Remove(9));
    EXPECT_FALSE(bag.Remove(9));
    EXPECT_EQ(Order(bag), (std::vector<int>{5, 1})) << "a removal closes the gap";
    bag.Add(20, Item(1));
    EXPECT_EQ(Order(bag), (std::vector<int>{5, 20, 1})) << "the place freed last is taken first";
    // Remove(3) freed index 1 and Remove(9) then index 2, so 20 took index 2. Now 21 takes index
    // 1, before 20, and 22 finds no gap and goes last.
    bag.Add(21, Item(1));
    bag.Add(22, Item(1));
    EXPECT_EQ(Order(bag), (std::vector<int>{5, 21, 20, 1, 22}));
    EXPECT_EQ(bag.Count(), 5u);
    EXPECT_FALSE(bag.Contains(3));
}

}  // namespace
