#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/serial/Json.h"

namespace {

// {"big": {"k0": 0, "k1": 1, ...}} with `keys` keys, each valued by its place.
std::string BigObject(std::size_t keys, const std::string& extra = {}) {
    std::string text = "{\"big\": {";
    for (std::size_t i = 0; i < keys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + extra + "}}";
}

struct Read {
    std::optional<engine::Json> document;
    std::vector<std::string> warnings;
};

Read Parse(const std::string& text) {
    Read read;
    const engine::JsonReport report = [&](engine::LogLevel, std::string_view line) { read.warnings.emplace_back(line); };
    read.document = engine::ParseJson(text, "t.json", report);
    return read;
}

// A million keys in one object: read in a second or so; a search over the earlier keys for
// every key (as the reader did once the 64 key marks had all been set) would take hours,
// far beyond any test's time limit.
TEST(JsonManyKeysTest, AnObjectOfAMillionKeysIsReadWithItsRepeatsFound) {
    constexpr std::size_t kKeys = 1000000;
    const Read read = Parse(BigObject(kKeys, ",\"k500000\": -1, \"k0\": -2"));
    ASSERT_TRUE(read.document.has_value());
    const engine::Json& big = (*read.document)["big"];
    ASSERT_EQ(big.size(), kKeys);
    EXPECT_EQ(big["k500000"], -1) << "the last value counts";
    EXPECT_EQ(big.begin().key(), "k0") << "in its first place";
    EXPECT_EQ(big.begin().value(), -2);
    EXPECT_EQ(std::prev(big.end()).key(), "k999999");
    EXPECT_EQ(read.warnings, (std::vector<std::string>{"t.json: big: duplicate key \"k500000\"; the last value is used",
                                                       "t.json: big: duplicate key \"k0\"; the last value is used"}));
}

// Objects of a few keys are searched one way, larger ones another: a repeat is found on
// either side of the change and right at it.
TEST(JsonManyKeysTest, ARepeatIsFoundWhateverTheSizeTheObjectHasGrownTo) {
    for (std::size_t before : {1u, 2u, 30u, 31u, 32u, 33u, 64u, 65u, 1000u}) {
        for (std::size_t repeated : {std::size_t{0}, before - 1}) {
            const Read read = Parse(BigObject(before, ",\"k" + std::to_string(repeated) + "\": -1, \"new\": 1"));
            const std::string at = std::to_string(before) + " keys, k" + std::to_string(repeated);
            ASSERT_TRUE(read.document.has_value()) << at;
            const engine::Json& big = (*read.document)["big"];
            EXPECT_EQ(big.size(), before + 1) << at;
            EXPECT_EQ(big["k" + std::to_string(repeated)], -1) << at;
            EXPECT_EQ(read.warnings.size(), 1u) << at;
            EXPECT_FALSE(Parse(BigObject(before, ",\"k" + std::to_string(before) + "\": 1")).warnings.size()) << at << ": no repeat";
        }
    }
}

}  // namespace
