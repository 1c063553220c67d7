/*
 * Checks that a signal's handler list can change while its handlers run. Handlers disconnect
 * others or themselves and connect new ones mid-invoke, and a list of calls or a counter shows who
 * ran.
 */
#include <gtest/gtest.h>

#include "engine/core/Signal.h"

TEST(SignalTest, HandlersAddedOrRemovedDuringInvokeAreHandledSafely) {
    engine::Signal<int> signal;
    std::vector<std::string> calls;
    int owner = 0;
    engine::Signal<int>::ConnectionId second = 0;
    signal.Connect([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // On the second invoke this id is already gone, so disconnecting it again must do no harm.
        signal.Disconnect(second);
        signal.Connect([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = signal.Connect([&](int) { calls.push_back("second"); }, &owner);
    signal.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"})) << "removed handlers are skipped, new ones wait";
    calls.clear();
    signal.Invoke(2);
    EXPECT_EQ(calls.front(), "first 2");
    EXPECT_EQ(calls.at(1), "late 2");
}

TEST(SignalTest, AHandlerMayDisconnectItselfAndOwnersDropAllTheirs) {
    engine::Signal<> signal;
    int calls = 0;
    engine::Signal<>::ConnectionId self = 0;
    // The lambda captures self by reference, since its id exists only after Connect returns.
    self = signal.Connect([&] {
        ++calls;
        signal.Disconnect(self);
    });
    int owner = 0;
    signal.Connect([&] { ++calls; }, &owner);
    signal.Connect([&] { ++calls; }, &owner);
    signal.Invoke();
    // One call from the self-removing handler plus two from the owner's.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(signal.HasOwner(&owner));
    signal.DisconnectOwner(&owner);
    signal.Invoke();
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(signal.Empty());
}
