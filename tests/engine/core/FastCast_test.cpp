#include <gtest/gtest.h>

#include "engine/core/FastCast.h"

namespace {

// A hierarchy with what makes a cast's distance differ: a second base, an interface
// reached through a virtual base, and one type holding a base twice.
struct CastBase {
    virtual ~CastBase() = default;
    int base = 0;
};
struct CastShape {
    virtual ~CastShape() = default;
    int shape = 1;
};
struct CastNamed {
    virtual ~CastNamed() = default;
};
struct CastTagged : virtual CastNamed {
    int tag = 2;
};
struct CastCircle : CastBase, CastShape {};
struct CastLabel : CastBase, CastTagged {};
struct CastFramed : CastShape, CastTagged {};
struct CastLeft : CastBase {};
struct CastRight : CastBase {};
struct CastTwice : CastLeft, CastRight {};  // the base twice: ambiguous from the top, two subobjects

template <class To, class From>
void ExpectSameAsDynamicCast(From* object, const char* what) {
    // Twice: the first cast fills the table, the second reads it.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(engine::FastCast<To>(object), dynamic_cast<To>(object)) << what << ", round " << round;
    }
}

TEST(FastCast, AnswersAsDynamicCastForEveryTypeAndBase) {
    CastCircle circle;
    CastLabel label;
    CastFramed framed;
    CastBase plain;
    // One table (CastShape* from CastBase*) meets several dynamic types, castable or not.
    ExpectSameAsDynamicCast<CastShape*>(static_cast<CastBase*>(&circle), "a second base");
    ExpectSameAsDynamicCast<CastShape*>(static_cast<CastBase*>(&label), "a type without it");
    ExpectSameAsDynamicCast<CastShape*>(&plain, "the base itself");
    // Through a virtual base, from either side.
    ExpectSameAsDynamicCast<CastNamed*>(static_cast<CastBase*>(&label), "a virtual base");
    ExpectSameAsDynamicCast<CastNamed*>(static_cast<CastShape*>(&framed), "a virtual base at another distance");
    ExpectSameAsDynamicCast<CastTagged*>(static_cast<CastBase*>(&label), "an interface");
    ExpectSameAsDynamicCast<CastTagged*>(static_cast<CastShape*>(&framed), "an interface at another distance");
    ExpectSameAsDynamicCast<const CastCircle*>(static_cast<const CastShape*>(&circle), "down to the dynamic type, const");
}

TEST(FastCast, TellsTheTwoCopiesOfABaseApart) {
    CastTwice twice;
    CastBase* left = static_cast<CastLeft*>(&twice);
    CastBase* right = static_cast<CastRight*>(&twice);
    ASSERT_NE(left, right);
    ExpectSameAsDynamicCast<CastLeft*>(left, "the left copy");
    ExpectSameAsDynamicCast<CastLeft*>(right, "the left side from the right copy");
    ExpectSameAsDynamicCast<CastRight*>(right, "the right copy");
    ExpectSameAsDynamicCast<CastRight*>(left, "the right side from the left copy");
}

TEST(FastCast, NullAndUpcasts) {
    CastCircle circle;
    EXPECT_EQ(engine::FastCast<CastShape*>(static_cast<CastBase*>(nullptr)), nullptr);
    EXPECT_EQ(engine::FastCast<CastBase*>(&circle), static_cast<CastBase*>(&circle));
}

}  // namespace
