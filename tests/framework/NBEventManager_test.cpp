#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/NBEventManager.h"

using Nimbo::NBEventArgs;
using Nimbo::NBEventManager;
using Lines = std::vector<std::string>;

namespace {

struct Owner {
    std::string name;
};

class EventBusTest : public ::testing::Test {
protected:
    // Registers a handler that records "<owner>:<tag>".
    void Listen(const Owner& owner, const std::string& tag, std::string label = {}) {
        const std::string line = (label.empty() ? owner.name : label) + ":" + tag;
        bus.AddEvent(tag, [this, line](const std::string&, const NBEventArgs&) { calls.push_back(line); }, &owner);
    }

    NBEventManager bus;
    Lines calls;
    Owner x{"X"}, y{"Y"}, z{"Z"};
};

TEST_F(EventBusTest, DispatchRunsTheNewestRegistrationFirstAndPurgesSwapTheLastIntoTheFreedSlot) {
    struct Case {
        const char* removed;  // nullptr: nothing removed
        Lines expected;
    };
    const Case cases[] = {
        {nullptr, {"Z:E", "Y:E", "X:E"}},
        {"X", {"Y:E", "Z:E"}},  // Z moves into X's slot
        {"Y", {"Z:E", "X:E"}},  // Z moves into Y's slot, order unchanged
        {"Z", {"Y:E", "X:E"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed ? c.removed : "none");
        NBEventManager fresh;
        Lines seen;
        for (const Owner* owner : {&x, &y, &z}) {
            fresh.AddEvent("E", [&seen, owner](const std::string& tag, const NBEventArgs&) { seen.push_back(owner->name + ":" + tag); },
                           owner);
        }
        if (c.removed) {
            const Owner* victim = c.removed[0] == 'X' ? &x : c.removed[0] == 'Y' ? &y : &z;
            fresh.RemoveEvent("E", victim);
            fresh.Update();
        }
        fresh.ExecuteEvent("E");
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(EventBusTest, AnOwnerKeepsItsFirstHandlerForAName) {
    Listen(x, "E_SaveData", "first");
    Listen(x, "E_SaveData", "second");
    bus.ExecuteEvent("E_SaveData");
    bus.ExecuteEvent("E_SaveData");
    EXPECT_EQ(calls, (Lines{"first:E_SaveData", "first:E_SaveData"}));
    EXPECT_EQ(bus.GetHandlerCount("E_SaveData"), 1u);
}

TEST_F(EventBusTest, AHandlerRemovedDuringDispatchIsSkippedAtOnce) {
    Listen(x, "E");
    Listen(y, "E");
    // Z runs first and removes X and itself.
    bus.AddEvent(
        "E",
        [this](const std::string&, const NBEventArgs&) {
            calls.push_back("Z:E");
            bus.RemoveEvent("E", &x);
            bus.RemoveAllEvent(&z);
        },
        &z);
    bus.ExecuteEvent("E");
    EXPECT_EQ(calls, (Lines{"Z:E", "Y:E"}));
    calls.clear();
    bus.ExecuteEvent("E");
    EXPECT_EQ(calls, (Lines{"Y:E"})) << "marked entries stay skipped until the purge";
}

TEST_F(EventBusTest, AHandlerThatRemovesItsOwnerIsNotCalledByANestedPostOfTheSameName) {
    int zCalls = 0;
    Listen(x, "E");
    bus.AddEvent(
        "E",
        [&](const std::string& tag, const NBEventArgs&) {
            ++zCalls;
            bus.RemoveAllEvent(&z);
            bus.ExecuteEvent(tag);  // nested dispatch runs to completion here
            calls.push_back("Z:after-nested");
        },
        &z);
    bus.ExecuteEvent("E");
    EXPECT_EQ(zCalls, 1);
    EXPECT_EQ(calls, (Lines{"X:E", "Z:after-nested", "X:E"}));
}

TEST_F(EventBusTest, AHandlerRegisteredDuringDispatchRunsFromTheNextPost) {
    bus.AddEvent(
        "E",
        [this](const std::string&, const NBEventArgs&) {
            calls.push_back("X:E");
            Listen(y, "E");
        },
        &x);
    bus.ExecuteEvent("E");
    EXPECT_EQ(calls, (Lines{"X:E"}));
    calls.clear();
    bus.ExecuteEvent("E");
    EXPECT_EQ(calls, (Lines{"Y:E", "X:E"}));
}

TEST_F(EventBusTest, RemovingThenAddingBeforeThePurgeRevivesTheFirstHandler) {
    Listen(x, "E", "first");
    bus.RemoveEvent("E", &x);
    Listen(x, "E", "second");
    EXPECT_EQ(bus.GetPendingRemovalCount(), 0u);
    bus.Update();
    bus.ExecuteEvent("E");
    EXPECT_EQ(calls, (Lines{"first:E"}));
}

TEST_F(EventBusTest, AnOwnerWhoseLastEntryIsPurgedIsForgotten) {
    Listen(x, "A");
    Listen(x, "B");
    bus.RemoveEvent("A", &x);
    bus.Update();
    EXPECT_TRUE(bus.HasOwner(&x));
    bus.RemoveAllEvent(&x);
    EXPECT_TRUE(bus.HasOwner(&x)) << "removal waits for the purge";
    bus.Update();
    EXPECT_FALSE(bus.HasOwner(&x));
    Listen(x, "A", "again");
    bus.ExecuteEvent("A");
    bus.ExecuteEvent("B");
    EXPECT_EQ(calls, (Lines{"again:A"}));
}

TEST_F(EventBusTest, RemovingWhatIsNotRegisteredAndPostingWithoutListenersDoNothing) {
    bus.RemoveEvent("E", &x);
    bus.RemoveAllEvent(&y);
    bus.ExecuteEvent("Nobody");
    bus.Update();
    EXPECT_FALSE(bus.HasOwner(&x));
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventBusTest, HandlersGetTheNameAndTheArguments) {
    std::size_t count = 99;
    std::string seenTag;
    int id = 0;
    bus.AddEvent(
        "E_ShowDialog",
        [&](const std::string& tag, const NBEventArgs& args) {
            seenTag = tag;
            count = args.Count();
            if (args.Count() > 0) {
                EXPECT_TRUE(args.Read(tag, id));
            }
        },
        &x);
    bus.ExecuteEvent("E_ShowDialog");
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(seenTag, "E_ShowDialog");
    bus.ExecuteEvent("E_ShowDialog", {42});
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(id, 42);
}

TEST_F(EventBusTest, TheObserverSeesEveryPost) {
    Lines posted;
    bus.SetObserver([&](std::string_view tag, const NBEventArgs& args) { posted.push_back(std::string(tag) + "/" + std::to_string(args.Count())); });
    Listen(x, "A");
    bus.ExecuteEvent("A", {1, 2});
    bus.ExecuteEvent("NoListener");
    EXPECT_EQ(posted, (Lines{"A/2", "NoListener/0"}));
}

}  // namespace
