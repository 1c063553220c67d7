#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/KeyIndex.h"

namespace {

// Each look-up compares the key it asks for with about one key of the list, whatever the
// list's length: a list of n keys is built and searched in about n comparisons in all.
TEST(KeyIndexTest, ALookUpComparesAboutOneKeyHoweverManyTheListHolds) {
    constexpr std::size_t kKeys = 100000;
    std::vector<std::string> list;
    engine::KeyIndex index;
    std::size_t compared = 0;
    const auto keyAt = [&](std::size_t at) -> std::string_view {
        ++compared;
        return list[at];
    };
    for (std::size_t i = 0; i < kKeys; ++i) {
        std::string key = "item" + std::to_string(i);
        EXPECT_FALSE(index.Find(key, keyAt).has_value());
        index.Add(key, list.size());
        list.push_back(std::move(key));
    }
    for (std::size_t i = 0; i < kKeys; ++i) ASSERT_EQ(index.Find(list[i], keyAt), i);
    EXPECT_LE(compared, kKeys + kKeys / 100) << "a comparison per key found, and next to none for the keys not there";
    EXPECT_FALSE(index.Find("item-1", keyAt).has_value());

    index.Clear();
    EXPECT_TRUE(index.Empty());
    EXPECT_FALSE(index.Find(list[0], keyAt).has_value());
}

}  // namespace
