#include <gtest/gtest.h>

#include "engine/core/FastCast.h"

namespace {

// A hierarchy with what makes a cast's distance differ: a second base, an interface
// reached through a virtual base, and one type holding a base twice.
struct Base {
    virtual ~Base() = default;
    int base = 0;
};
struct Shape {
    virtual ~Shape() = default;
    int shape = 1;
};
struct Named {
    virtual ~Named() = default;
};
struct Tagged : virtual Named {
    int tag = 2;
};
struct Circle : Base, Shape {};
struct Label : Base, Tagged {};
struct Framed : Shape, Tagged {};
struct Left : Base {};
struct Right : Base {};
struct Twice : Left, Right {};  // Base twice: ambiguous from the top, two Base subobjects

template <class To, class From>
void ExpectSameAsDynamicCast(From* object, const char* what) {
    // Twice: the first cast fills the table, the second reads it.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(engine::FastCast<To>(object), dynamic_cast<To>(object)) << what << ", round " << round;
    }
}

TEST(FastCast, AnswersAsDynamicCastForEveryTypeAndBase) {
    Circle circle;
    Label label;
    Framed framed;
    Base plain;
    // One table (Shape* from Base*) meets several dynamic types, castable or not.
    ExpectSameAsDynamicCast<Shape*>(static_cast<Base*>(&circle), "a second base");
    ExpectSameAsDynamicCast<Shape*>(static_cast<Base*>(&label), "a type without it");
    ExpectSameAsDynamicCast<Shape*>(&plain, "the base itself");
    // Through a virtual base, from either side.
    ExpectSameAsDynamicCast<Named*>(static_cast<Base*>(&label), "a virtual base");
    ExpectSameAsDynamicCast<Named*>(static_cast<Shape*>(&framed), "a virtual base at another distance");
    ExpectSameAsDynamicCast<Tagged*>(static_cast<Base*>(&label), "an interface");
    ExpectSameAsDynamicCast<Tagged*>(static_cast<Shape*>(&framed), "an interface at another distance");
    ExpectSameAsDynamicCast<const Circle*>(static_cast<const Shape*>(&circle), "down to the dynamic type, const");
}

TEST(FastCast, TellsTheTwoCopiesOfABaseApart) {
    Twice twice;
    Base* left = static_cast<Left*>(&twice);
    Base* right = static_cast<Right*>(&twice);
    ASSERT_NE(left, right);
    ExpectSameAsDynamicCast<Left*>(left, "the left copy");
    ExpectSameAsDynamicCast<Left*>(right, "the left side from the right copy");
    ExpectSameAsDynamicCast<Right*>(right, "the right copy");
    ExpectSameAsDynamicCast<Right*>(left, "the right side from the left copy");
}

TEST(FastCast, NullAndUpcasts) {
    Circle circle;
    EXPECT_EQ(engine::FastCast<Shape*>(static_cast<Base*>(nullptr)), nullptr);
    EXPECT_EQ(engine::FastCast<Base*>(&circle), static_cast<Base*>(&circle));
}

}  // namespace
