/*
 * Checks how an event bus registers, dispatches and removes handlers, which it finds by name and
 * owner pointer. Handlers mostly append lines to a list, whose order shows who ran and when.
 * Removal has two stages: RemoveEvent and RemoveAllEvent mark entries, which dispatch skips from
 * then on, and Update purges them. The parameterised tests run once posting by name and once by
 * id; the plain ones check that an id is independent of a single bus.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "framework/NBEventManager.h"

using Nimbo::NBEventArgs;
using Nimbo::NBEventId;
using Nimbo::NBEventManager;
using Lines = std::vector<std::string>;

namespace {

struct Owner {
    std::string name;
};

// Every behaviour holds for both ways of posting: by name, and by the name's id.
enum class PostBy { Name, Id };

class EventBusTest : public ::testing::TestWithParam<PostBy> {
protected:
    // Registers a handler that records "<owner>:<tag>".
    void Listen(const Owner& owner, const std::string& tag, std::string label = {}) {
        // The label replaces the owner's name when one owner registers twice, so the recorded line
        // tells which handler ran.
        const std::string line = (label.empty() ? owner.name : label) + ":" + tag;
        bus.AddEvent(tag, [this, line](const std::string&, const NBEventArgs&) { calls.push_back(line); }, &owner);
    }
    // Takes the bus as an argument for tests that build their own instead of using the fixture's.
    static void Post(NBEventManager& on, std::string_view tag, const NBEventArgs& args = {}) {
        if (GetParam() == PostBy::Name) {
            on.ExecuteEvent(tag, args);
        } else {
            on.ExecuteEvent(NBEventId::Of(tag), args);
        }
    }
    void Post(std::string_view tag, const NBEventArgs& args = {}) { Post(bus, tag, args); }

    NBEventManager bus;
    Lines calls;
    Owner x{"X"}, y{"Y"}, z{"Z"};
};

INSTANTIATE_TEST_SUITE_P(PostBy, EventBusTest, ::testing::Values(PostBy::Name, PostBy::Id),
                         [](const ::testing::TestParamInfo<PostBy>& form) { return form.param == PostBy::Name ? "Name" : "Id"; });

TEST_P(EventBusTest, DispatchRunsTheNewestRegistrationFirstAndPurgesSwapTheLastIntoTheFreedSlot) {
    struct Case {
        const char* removed;  // nullptr: nothing removed
        Lines expected;
    };
    // Slots fill as X, Y, Z and dispatch walks from last to first. Purging X leaves Z, Y, which
    // runs as Y, Z; purging Y leaves X, Z, which runs as Z, X.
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
            // The swap happens here, not in RemoveEvent; without this call the entry would be
            // skipped and the others would keep their order.
            fresh.Update();
        }
        Post(fresh, "E");
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_P(EventBusTest, AnOwnerKeepsItsFirstHandlerForAName) {
    Listen(x, "E_SaveData", "first");
    Listen(x, "E_SaveData", "second");
    Post("E_SaveData");
    Post("E_SaveData");
    EXPECT_EQ(calls, (Lines{"first:E_SaveData", "first:E_SaveData"}));
    EXPECT_EQ(bus.GetHandlerCount("E_SaveData"), 1u);
}

TEST_P(EventBusTest, AHandlerRemovedDuringDispatchIsSkippedAtOnce) {
    Listen(x, "E");
    Listen(y, "E");
    // Z runs first and removes X and itself.
    bus.AddEvent(
        "E",
        [this](const std::string&, const NBEventArgs&) {
            calls.push_back("Z:E");
            // X is still waiting in this dispatch, so its mark has to be checked right before its
            // call, not once at the start.
            bus.RemoveEvent("E", &x);
            // Z removes itself while its own function is running; the entry is just marked and
            // stays in place until Update.
            bus.RemoveAllEvent(&z);
        },
        &z);
    Post("E");
    EXPECT_EQ(calls, (Lines{"Z:E", "Y:E"}));
    calls.clear();
    Post("E");
    EXPECT_EQ(calls, (Lines{"Y:E"})) << "marked entries stay skipped until the purge";
}

TEST_P(EventBusTest, AHandlerThatRemovesItsOwnerIsNotCalledByANestedPostOfTheSameName) {
    int zCalls = 0;
    Listen(x, "E");
    bus.AddEvent(
        "E",
        [&](const std::string& tag, const NBEventArgs&) {
            ++zCalls;
            bus.RemoveAllEvent(&z);
            Post(tag);  // nested dispatch runs to completion here
            calls.push_back("Z:after-nested");
        },
        &z);
    Post("E");
    EXPECT_EQ(zCalls, 1);
    // Z is marked before it posts, so the nested post runs X alone. Z then records its line and
    // the outer dispatch goes on to X. Without the mark, Z would keep calling itself.
    EXPECT_EQ(calls, (Lines{"X:E", "Z:after-nested", "X:E"}));
}

TEST_P(EventBusTest, AHandlerRegisteredDuringDispatchRunsFromTheNextPost) {
    bus.AddEvent(
        "E",
        [this](const std::string&, const NBEventArgs&) {
            calls.push_back("X:E");
            Listen(y, "E");
        },
        &x);
    Post("E");
    EXPECT_EQ(calls, (Lines{"X:E"}));
    calls.clear();
    Post("E");
    // Y is newer and now runs first. X's handler registers Y again during this post, which adds
    // nothing because Y already has a handler for the name.
    EXPECT_EQ(calls, (Lines{"Y:E", "X:E"}));
}

TEST_P(EventBusTest, RemovingThenAddingBeforeThePurgeRevivesTheFirstHandler) {
    Listen(x, "E", "first");
    bus.RemoveEvent("E", &x);
    Listen(x, "E", "second");
    // Adding again clears the mark on the existing entry and drops the second function, so nothing
    // is left for Update to purge.
    EXPECT_EQ(bus.GetPendingRemovalCount(), 0u);
    bus.Update();
    Post("E");
    EXPECT_EQ(calls, (Lines{"first:E"}));
}

TEST_P(EventBusTest, AnOwnerWhoseLastEntryIsPurgedIsForgotten) {
    Listen(x, "A");
    Listen(x, "B");
    bus.RemoveEvent("A", &x);
    bus.Update();
    EXPECT_TRUE(bus.HasOwner(&x));
    bus.RemoveAllEvent(&x);
    EXPECT_TRUE(bus.HasOwner(&x)) << "removal waits for the purge";
    bus.Update();
    EXPECT_FALSE(bus.HasOwner(&x));
    // After the purge this is a new registration, so the new label takes effect, unlike a revival
    // before the purge. B is not brought back with it.
    Listen(x, "A", "again");
    Post("A");
    Post("B");
    EXPECT_EQ(calls, (Lines{"again:A"}));
}

TEST_P(EventBusTest, RemovingWhatIsNotRegisteredAndPostingWithoutListenersDoNothing) {
    bus.RemoveEvent("E", &x);
    bus.RemoveAllEvent(&y);
    Post("Nobody");
    bus.Update();
    EXPECT_FALSE(bus.HasOwner(&x));
    EXPECT_TRUE(calls.empty());
}

TEST_P(EventBusTest, HandlersGetTheNameAndTheArguments) {
    // Neither post carries 99 values, so a count of 0 afterwards proves that the handler ran.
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
    Post("E_ShowDialog");
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(seenTag, "E_ShowDialog");
    Post("E_ShowDialog", {42});
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(id, 42);
}

TEST_P(EventBusTest, TheObserverSeesEveryPost) {
    Lines posted;
    // The tag arrives as a view and is copied into a string to be kept. The second post has no
    // handler and is still observed.
    bus.SetObserver([&](std::string_view tag, const NBEventArgs& args) { posted.push_back(std::string(tag) + "/" + std::to_string(args.Count())); });
    Listen(x, "A");
    Post("A", {1, 2});
    Post("NoListener");
    EXPECT_EQ(posted, (Lines{"A/2", "NoListener/0"}));
}

TEST_P(EventBusTest, AHandlerThatRegistersNewNamesDuringDispatchLetsTheRestRun) {
    Listen(x, "E");
    bus.AddEvent(
        "E",
        [this](const std::string&, const NBEventArgs&) {
            calls.push_back("Y:E");
            // Enough names never seen before to make the bus grow its lists.
            for (int i = 0; i < 64; ++i) Listen(y, "GrownDuringDispatch" + std::to_string(i));
        },
        &y);
    Post("E");
    // X's turn comes after the lists may have moved, so dispatch must not hold references into
    // them across the call to Y.
    EXPECT_EQ(calls, (Lines{"Y:E", "X:E"}));
    calls.clear();
    Post("GrownDuringDispatch63");
    EXPECT_EQ(calls, (Lines{"Y:GrownDuringDispatch63"}));
}

TEST(EventIdTest, ANameHasOneIdForTheWholeRun) {
    const NBEventId save = NBEventId::Of("E_SaveData");
    EXPECT_EQ(NBEventId::Of("E_SaveData"), save);
    EXPECT_EQ(save.Name(), "E_SaveData");
    // The temporary string is gone after this line, so Name has to return text that is stored
    // elsewhere.
    const NBEventId dialog = NBEventId::Of(std::string("E_ShowDialog"));
    EXPECT_NE(dialog, save);
    EXPECT_EQ(dialog.Name(), "E_ShowDialog");
}

TEST(EventIdTest, AnIdKeptBeforeAnyRegistrationServesEveryBus) {
    const NBEventId id = NBEventId::Of("KeptBeforeRegistration");
    Owner owner{"O"};
    Lines calls;
    {
        NBEventManager first;
        first.ExecuteEvent(id);  // nobody listens yet: nothing happens
        first.AddEvent("KeptBeforeRegistration", [&](const std::string& tag, const NBEventArgs&) { calls.push_back("first:" + tag); },
                       &owner);
        first.ExecuteEvent(id);
    }
    // The first bus and its handlers are gone here, yet the id stays usable. The post before
    // registration adds no line, so each bus contributes one.
    NBEventManager second;
    second.ExecuteEvent(id);
    second.AddEvent("KeptBeforeRegistration", [&](const std::string& tag, const NBEventArgs&) { calls.push_back("second:" + tag); },
                    &owner);
    second.ExecuteEvent(id, {1});
    EXPECT_EQ(calls, (Lines{"first:KeptBeforeRegistration", "second:KeptBeforeRegistration"}));
}

}  // namespace
