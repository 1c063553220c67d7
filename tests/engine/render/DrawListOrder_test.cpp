/*
 * Checks that a DrawList reused from frame to frame gives the order a stable sort of the emitted
 * items gives, and how much sorting it counts for that. Both tests sort one frame to give the list
 * an earlier order, edit the items, sort again and compare source ids. The counters are read
 * between these steps, so a difference belongs to the edited frame alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace {

using engine::DrawItem;
using engine::DrawList;

// What a frame emits: items by source id with their sort keys.
std::vector<DrawItem> EmittedFrame(int count, int orders) {
    std::vector<DrawItem> items(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        DrawItem& item = items[static_cast<std::size_t>(i)];
        item.sourceId = i + 1;
        // With 7 orders the keys cycle with periods 3, 7 and 5, so they repeat every 105 items:
        // items 0, 105 and 210 tie, and only emission order separates them.
        item.layer = (i * 7) % 3;
        item.order = (i * 13) % orders;
        item.depth = static_cast<float>((i * 31) % 5);
    }
    return items;
}

// The order a stable sort by the documented keys gives.
std::vector<int> StableSortedIds(const std::vector<DrawItem>& emitted) {
    std::vector<DrawItem> sorted = emitted;
    std::stable_sort(sorted.begin(), sorted.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.cameraRank != b.cameraRank) return a.cameraRank < b.cameraRank;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // Larger depths come first. Equal keys compare false both ways, which leaves tied items in
        // emission order.
        return a.depth > b.depth;
    });
    std::vector<int> ids;
    for (const DrawItem& item : sorted) ids.push_back(item.sourceId);
    return ids;
}

// Refills the list it is given, so a second call sorts against what the first left; items go in by
// emission order because that decides ties.
std::vector<int> SortedIds(DrawList& list, const std::vector<DrawItem>& emitted) {
    list.Clear();
    for (const DrawItem& item : emitted) list.Add(item);
    list.Sort();
    std::vector<int> ids;
    for (const DrawItem& item : list.GetItems()) ids.push_back(item.sourceId);
    return ids;
}

struct OrderChange {
    std::string name;
    std::function<void(std::vector<DrawItem>&)> apply;
    bool resorts;
};

TEST(DrawListOrder, EveryChangeOfAFrameSortsAsAStableSortWould) {
    // Item 150 starts with order 4 in layer 0, the lowest, so -5 puts it ahead of everything. The
    // added copy of item 5 ties with items 5, 110 and 215 and must follow them.
    const std::vector<OrderChange> changes = {
        {"nothing", [](std::vector<DrawItem>&) {}, false},
        {"one item to the front", [](std::vector<DrawItem>& items) { items[150].order = -5; }, true},
        {"one item to the back", [](std::vector<DrawItem>& items) { items[3].layer = 9; }, true},
        {"two neighbours swap depths",
         [](std::vector<DrawItem>& items) {
             items[10].depth = 4;
             items[11].depth = -1;
         },
         true},
        {"a camera more in front", [](std::vector<DrawItem>& items) { items[40].cameraRank = DrawList::kOverlayRank; }, true},
        {"an item fewer", [](std::vector<DrawItem>& items) { items.erase(items.begin() + 77); }, true},
        {"an item more", [](std::vector<DrawItem>& items) { items.push_back(items[5]); }, true},
        {"everything reversed", [](std::vector<DrawItem>& items) { for (DrawItem& item : items) item.order = -item.order; }, true},
        {"ten of them shuffled",
         [](std::vector<DrawItem>& items) {
             // The fixed seed repeats the same picks on every run.
             std::mt19937 random(7);
             for (int i = 0; i < 10; ++i) items[random() % items.size()].order = static_cast<int>(random() % 9);
         },
         true},
    };
    for (const OrderChange& change : changes) {
        DrawList list;
        std::vector<DrawItem> frame = EmittedFrame(300, 7);
        ASSERT_EQ(SortedIds(list, frame), StableSortedIds(frame)) << "first frame";
        const std::uint64_t resorts = list.GetResortCount();
        change.apply(frame);
        EXPECT_EQ(SortedIds(list, frame), StableSortedIds(frame)) << change.name;
        EXPECT_EQ(list.GetResortCount() > resorts, change.resorts) << change.name;
        // The next frame, unchanged, keeps the order without sorting.
        const std::uint64_t settled = list.GetResortCount();
        EXPECT_EQ(SortedIds(list, frame), StableSortedIds(frame)) << change.name << ", again";
        EXPECT_EQ(list.GetResortCount(), settled) << change.name << ", again";
    }
}

TEST(DrawListOrder, OnlyWhatMovedIsSortedAgain) {
    DrawList list;
    std::vector<DrawItem> frame = EmittedFrame(1000, 7);
    // Called only to fill the list, so that the next frame has an order to be compared with.
    SortedIds(list, frame);
    const std::uint64_t moved = list.GetMovedItemCount();
    frame[500].order = -1;  // to the front of its layer
    EXPECT_EQ(SortedIds(list, frame), StableSortedIds(frame));
    EXPECT_LE(list.GetMovedItemCount() - moved, 2u) << "the item and at most one neighbour";
}

}  // namespace
