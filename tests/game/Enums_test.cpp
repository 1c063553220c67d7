/*
 * Checks that Qiro::Enums is an empty, trivially default constructible class.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "game/Enums.h"

namespace {

TEST(EnumsTest, TheHolderClassHasNoMembers) {
    EXPECT_TRUE(std::is_empty_v<Qiro::Enums>);
    EXPECT_TRUE(std::is_trivially_default_constructible_v<Qiro::Enums>);
}

}  // namespace
