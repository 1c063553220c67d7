/*
 * Taps and drags a piece that lies in front of another listener and records, in order, which
 * callbacks run. Handlers append names such as "A.Click" to one shared list, which the tests
 * compare and clear between gestures. "Under.Click" in that list means the pointer went through
 * the piece to what lies behind, so its absence is a result as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actions/ActionsFixture.h"
#include "actions/QTriggerListener.h"
#include "framework/Utils.h"
#include "input/NBEventTriggerListener.h"

using Qiro::QTriggerListener;

namespace {

class QTriggerListenerTest : public actions_test::SceneTest {
protected:
    QTriggerListenerTest() {
        Open("Click");
        piece = Object("Piece").GetComponent<QTriggerListener>();
        Object("Under").GetComponent<Nimbo::NBEventTriggerListener>()->OnClick.Connect(
            [this](engine::GameObject&, engine::PointerEventData&) { calls.push_back("Under.Click"); }, this);
    }

    // The returned closures run long after this method has ended, so they hold the name by copy.
    // The callback names are string literals, for which a copied pointer is enough.
    void SubscribeAll(const void* owner, const std::string& name) {
        auto record = [this, name](const char* callback) {
            return [this, name, callback](engine::PointerEventData& data) {
                calls.push_back(name + "." + callback);
                lastPointer = data.pointerId;
            };
        };
        piece->onBeginDrag.Connect(record("BeginDrag"), owner);
        piece->onDrag.Connect(record("Drag"), owner);
        piece->onEndDrag.Connect(record("EndDrag"), owner);
        piece->onClick.Connect(record("Click"), owner);
        piece->onUp.Connect(record("Up"), owner);
    }
    std::vector<std::string> Without(const std::string& call) const {
        std::vector<std::string> out;
        for (const std::string& c : calls) {
            if (c != call) out.push_back(c);
        }
        return out;
    }

    QTriggerListener* piece = nullptr;
    std::vector<std::string> calls;
    int lastPointer = -1;
};

TEST_F(QTriggerListenerTest, EachPointerEventGoesToTheCallbackOfTheSameName) {
    // Its address is what identifies the subscriber. The value is never read.
    const int owner = 0;
    SubscribeAll(&owner, "A");
    harness->TapObject("Piece");
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Up", "A.Click"}));
    EXPECT_EQ(lastPointer, 0) << "the callbacks get the pointer's event";

    calls.clear();
    const engine::Vector2 from = harness->ScreenPointOf("Piece");
    // Drag events can repeat, so they are filtered out before positions are compared. What remains
    // starts with BeginDrag, Up, EndDrag, and the size check guards the indexing.
    harness->Drag(from, from + engine::Vector2(150, 0), 6);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "A.BeginDrag");
    const std::vector<std::string> drags = Without("A.Drag");
    EXPECT_LT(drags.size(), calls.size()) << "drag events while moving";
    ASSERT_GE(drags.size(), 3u);
    EXPECT_EQ(drags[1], "A.Up");
    EXPECT_EQ(drags[2], "A.EndDrag");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Under.Click"), 0);
}

TEST_F(QTriggerListenerTest, SubscribersShareACallbackAndLeaveItByIdentity) {
    const int first = 0;
    // Both owners hold 0 and differ by address alone, so removing one by value would be ambiguous.
    const int second = 0;
    const auto id = piece->onClick.Connect([this](engine::PointerEventData&) { calls.push_back("First"); }, &first);
    piece->onClick.Connect([this](engine::PointerEventData&) { calls.push_back("Second"); }, &second);
    harness->TapObject("Piece");
    EXPECT_EQ(calls, (std::vector<std::string>{"First", "Second"}));

    calls.clear();
    // One subscriber is removed by the id that Connect returned, the other further down by its
    // owner.
    piece->onClick.Disconnect(id);
    harness->TapObject("Piece");
    EXPECT_EQ(calls, (std::vector<std::string>{"Second"}));

    calls.clear();
    piece->onClick.DisconnectOwner(&second);
    harness->TapObject("Piece");
    EXPECT_TRUE(calls.empty()) << "no subscriber left; the piece still covers what lies behind";
}

TEST_F(QTriggerListenerTest, WhenNotRaycastValidThePointerReachesWhatLiesBehind) {
    const int owner = 0;
    SubscribeAll(&owner, "A");
    // The flag is read at the time of the tap, so setting it back restores the piece without
    // subscribing again.
    piece->RaycasetValid = false;
    EXPECT_FALSE(piece->IsRaycastValid());
    harness->TapObject("Piece");
    EXPECT_EQ(calls, (std::vector<std::string>{"Under.Click"}));

    calls.clear();
    piece->RaycasetValid = true;
    harness->TapObject("Piece");
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Up", "A.Click"}));
}

TEST_F(QTriggerListenerTest, AddedWhenMissingAndItsHandleEmptiesWhenDestroyed) {
    engine::GameObject& peg = engine::GameObject::Create("Peg");
    QTriggerListener& added = Qiro::Utils::AddMissComponment<QTriggerListener>(peg);
    // A second call returns the component already there instead of adding another.
    EXPECT_EQ(&Qiro::Utils::AddMissComponment<QTriggerListener>(peg), &added);
    EXPECT_TRUE(added.RaycasetValid);

    const engine::Ref<QTriggerListener> handle(piece);
    // Two handles to one component, one through its class and one through the filter interface,
    // must both empty. After the step piece itself dangles, so the handles alone are asked.
    const engine::Ref<Nimbo::INBRaycastFilter> filter(piece);
    engine::Object::Destroy(&piece->GetGameObject());
    harness->Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(filter);
}

}  // namespace
