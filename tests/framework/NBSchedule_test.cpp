/*
 * Drives the scheduler by hand with fixed frame times and checks which handler runs in which
 * frame, in what order and with what value. Tickers append to a shared log for the order and keep
 * their own frame numbers, which the fixture raises just before each update. The later tests cover
 * the job manager, whose requested jobs run when the shared schedule is updated. Those tests use
 * shared instances, which are reset after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/NBExecuteMgr.h"
#include "framework/NBSchedule.h"
#include "framework/NBScheduleTimer.h"
#include "framework/SharedInstances.h"

using Nimbo::NBLoopHandler;
using Nimbo::NBSchedule;
using Lines = std::vector<std::string>;

namespace {

// Counts its calls and records the frame they happened in.
struct Ticker {
    std::string name;
    // Null is allowed and means that no name is logged.
    Lines* log = nullptr;
    int* frame = nullptr;
    std::vector<int> frames;
    std::vector<float> times;
    void Tick(float dlt) {
        if (log) log->push_back(name);
        // The frame is read through a pointer at the time of the call; -1 stands for a ticker
        // without a frame counter.
        frames.push_back(frame ? *frame : -1);
        times.push_back(dlt);
    }
    // The handler points at this ticker, so the ticker must stay in place while it is scheduled.
    // Two handlers made from the same ticker count as equal, which lets tests find or remove an
    // entry with a fresh one.
    NBLoopHandler Handler() { return NBLoopHandler::Bind<&Ticker::Tick>(this); }
};

class ScheduleTest : public ::testing::Test {
protected:
    // Runs `count` frames of `dlt` seconds, numbering them from 1.
    void Run(int count, float dlt) {
        for (int i = 0; i < count; ++i) {
            // Raised before the update, so handlers called in the first update record frame 1 and
            // not 0.
            ++frame;
            schedule.Update(dlt);
        }
    }
    Ticker Make(std::string name) { return Ticker{std::move(name), &log, &frame, {}, {}}; }

    // Separate from the shared NBSchedule::SP(), so entries of one test cannot reach another.
    NBSchedule schedule;
    Lines log;
    int frame = 0;
};

// The entries are added in an order that differs from the expected one, so insertion order alone
// would fail. The entry without a given priority has to land between 10 and 1000.
TEST_F(ScheduleTest, LowerPrioritiesRunFirstAndRenderEntriesLast) {
    Ticker render = Make("render"), timer = Make("timer"), entry = Make("entry"), early = Make("early");
    schedule.AddScheduleRender(render.Handler(), &render);
    schedule.AddScheduleEntry(timer.Handler(), &timer, 1000, false);
    schedule.AddScheduleEntry(entry.Handler(), &entry);
    schedule.AddScheduleEntry(early.Handler(), &early, 10, false);
    Run(1, 0.016f);
    EXPECT_EQ(log, (Lines{"early", "entry", "timer", "render"}));
    // Plain entries receive the frame time, unlike timers, which are called with 0.
    EXPECT_EQ(entry.times, std::vector<float>{0.016f});
}

TEST_F(ScheduleTest, TimersFireOnTheFramesTheRulesGive) {
    struct Case {
        const char* what;
        float interval, delay;
        // A positive value counts the firings; the table uses both 0 and -1 for a timer without
        // end.
        int repeat;
        float dlt;
        int frames;
        std::vector<int> expected;
    };
    // At 0.2 s a frame, a 0.5 s timer fires at 0.6 s in frame 3 and restarts from 0, so it fires
    // next in frame 6; carrying over the extra 0.1 s would give frame 5. In the last case the
    // delay fires in frame 2 but the elapsed time stays at 0.125 s, so 0.5 s are reached in frame
    // 5, and a full interval later comes frame 9.
    const Case cases[] = {
        {"forever, no delay: fires when 0.5 s are reached, then restarts from 0", 0.5f, 0, -1, 0.125f, 12, {4, 8, 12}},
        {"forever with an uneven frame time", 0.5f, 0, 0, 0.2f, 7, {3, 6}},
        {"delay 1, interval 0.2, repeat 3: at 1 s, the next frame, 0.2 s later", 0.2f, 1, 3, 0.125f, 20, {8, 9, 11}},
        {"repeat 1 with a delay fires once, at the delay", 0.25f, 0.5f, 1, 0.125f, 20, {4}},
        {"counted without delay", 0.25f, 0, 2, 0.125f, 20, {2, 4}},
        {"forever after a delay: the delay firing keeps the elapsed time of the frame before", 0.5f, 0.25f, -1, 0.125f, 10,
         {2, 5, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new schedule and a frame counter back at 0 keep the cases independent and their
        // expected frames countable from 1.
        NBSchedule fresh;
        frame = 0;
        Ticker ticker = Make("t");
        const NBLoopHandler handler = ticker.Handler();
        fresh.AddScheduleTimer(handler, &ticker, c.interval, c.delay, c.repeat, 1000, false);
        for (int i = 0; i < c.frames; ++i) {
            ++frame;
            fresh.Update(c.dlt);
        }
        EXPECT_EQ(ticker.frames, c.expected);
        for (float t : ticker.times) EXPECT_EQ(t, 0.0f) << "timers are called with 0";
        const bool counted = c.repeat > 0;
        // The counted cases run for 20 frames, well past their last firing, so both a surplus call
        // and an entry left behind would show.
        EXPECT_EQ(fresh.Find(handler, &ticker) == nullptr, counted) << "counted timers remove themselves when done";
        EXPECT_EQ(fresh.HasOwner(&ticker), !counted);
    }
}

TEST_F(ScheduleTest, APausedTimerKeepsItsTimeAndContinuesOnResume) {
    Ticker ticker = Make("t");
    const NBLoopHandler handler = ticker.Handler();
    schedule.AddScheduleTimer(handler, &ticker, 0.5f, false);
    Run(3, 0.125f);  // 0.375 s accumulated
    // The pause covers frames 4 to 13. In frame 14 the kept 0.375 s grow by 0.125 s to exactly 0.5
    // s and the timer fires. These fractions are exact in binary, so rounding cannot shift the
    // frame.
    schedule.PauseShcedule(handler, &ticker);
    Run(10, 0.125f);
    EXPECT_TRUE(ticker.frames.empty());
    // Find returns the base type; the cast gives access to the elapsed time and yields null if the
    // entry is not a timer.
    const auto* timer = dynamic_cast<const Nimbo::NBScheduleTimer*>(schedule.Find(handler, &ticker));
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->GetElapsed(), 0.375f);
    schedule.ResumeShcedule(handler, &ticker);
    Run(1, 0.125f);
    EXPECT_EQ(ticker.frames, std::vector<int>{14});
}

TEST_F(ScheduleTest, AddingTheSameEntryTwiceOnlyUpdatesItsPausedFlag) {
    Ticker ticker = Make("t");
    schedule.AddScheduleEntry(ticker.Handler(), &ticker, 10, false);
    // Handler and owner together identify the entry. Of the new values only the paused flag is
    // taken over, and the 900 is dropped.
    schedule.AddScheduleEntry(ticker.Handler(), &ticker, 900, true);
    EXPECT_EQ(schedule.GetCount(), 1u);
    const Nimbo::NBBasicSchedule* entry = schedule.Find(ticker.Handler(), &ticker);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->pasued());
    EXPECT_EQ(entry->priority(), 10) << "the priority of an entry is not changed by a second add";
    Run(2, 0.1f);
    EXPECT_TRUE(ticker.frames.empty());
}

TEST_F(ScheduleTest, AddingATimerAgainRestartsItWithTheNewValues) {
    Ticker ticker = Make("t"), other = Make("other");
    const NBLoopHandler handler = ticker.Handler();
    schedule.AddScheduleTimer(handler, &ticker, 0.5f, 0, -1, 1000, false);
    schedule.AddScheduleEntry(other.Handler(), &other, 500, false);
    Run(3, 0.125f);
    // The 0.375 s gathered so far are dropped. Counting from 0, the new interval of 0.25 s is
    // reached in frame 5; with the old time kept, the timer would already fire in frame 4.
    schedule.AddScheduleTimer(handler, &ticker, 0.25f, 0, 1, 100, false);  // new priority: runs before `other`
    Run(2, 0.125f);
    EXPECT_EQ(ticker.frames, std::vector<int>{5});
    // Four frames of "other" alone, then frame 5, where priority 100 puts "t" ahead of 500.
    EXPECT_EQ(log, (Lines{"other", "other", "other", "other", "t", "other"}));
    EXPECT_EQ(schedule.Find(handler, &ticker), nullptr);
}

TEST_F(ScheduleTest, RemovalDuringTheWalkIsSkippedAtOnceAndAdditionsRunFromTheNextFrame) {
    Ticker late = Make("late"), added = Make("added");
    struct Remover {
        NBSchedule* schedule;
        Ticker* victim;
        Ticker* toAdd;
        // It runs again in the second frame, so removing an entry that is already gone and adding
        // one that is already there must both do no harm.
        void Tick(float) {
            schedule->RemoveSchedule(victim->Handler(), victim);
            schedule->AddScheduleEntry(toAdd->Handler(), toAdd, 1, false);
        }
    } remover{&schedule, &late, &added};
    schedule.AddScheduleEntry(NBLoopHandler::Bind<&Remover::Tick>(&remover), &remover, 100, false);
    schedule.AddScheduleEntry(late.Handler(), &late, 900, false);
    // The remover at 100 comes before its victim at 900, so the victim is dropped before its turn.
    // The added entry has priority 1, yet it has to wait for frame 2.
    Run(1, 0.1f);
    EXPECT_TRUE(late.frames.empty());
    EXPECT_TRUE(added.frames.empty());
    EXPECT_FALSE(schedule.HasOwner(&late)) << "purged at the end of the same update";
    Run(1, 0.1f);
    EXPECT_EQ(added.frames, std::vector<int>{2});
}

TEST_F(ScheduleTest, RemoveAllDropsTheOwnerAndReAddingBeforeThePurgeRevives) {
    Ticker a = Make("a");
    struct Two {
        int calls = 0;
        void One(float) { ++calls; }
        void Other(float) { ++calls; }
    } two;
    schedule.AddScheduleEntry(NBLoopHandler::Bind<&Two::One>(&two), &two);
    schedule.AddScheduleEntry(NBLoopHandler::Bind<&Two::Other>(&two), &two);
    EXPECT_EQ(schedule.GetCount(), 2u) << "two operations of one object are two handlers";
    schedule.RemoveAllSchedule(&two);
    Run(1, 0.1f);
    EXPECT_EQ(two.calls, 0);
    EXPECT_FALSE(schedule.HasOwner(&two));

    schedule.AddScheduleEntry(a.Handler(), &a);
    // No update lies between the removal and the second add, so the entry is taken back into use
    // and called once, not twice, in frame 2.
    schedule.RemoveSchedule(a.Handler(), &a);
    schedule.AddScheduleEntry(a.Handler(), &a);
    Run(1, 0.1f);
    EXPECT_EQ(a.frames, std::vector<int>{2});
}

TEST_F(ScheduleTest, FunctionHandlersAreEqualByTheirKey) {
    int calls = 0;
    const int key = 0;
    schedule.AddScheduleEntry(NBLoopHandler::Function(&key, [&](float) { ++calls; }), &key);
    // Functions cannot be compared, so the key's address decides. This counts as the same handler,
    // and the first function stays: the sum becomes 1, not 100 or 101.
    schedule.AddScheduleEntry(NBLoopHandler::Function(&key, [&](float) { calls += 100; }), &key);
    Run(1, 0.1f);
    EXPECT_EQ(calls, 1);
    // An empty function is enough here, because removal looks at the key and the owner.
    schedule.RemoveSchedule(NBLoopHandler::Function(&key, nullptr), &key);
    Run(1, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ScheduleTest, IdsCountFromOne) {
    Ticker a = Make("a"), b = Make("b");
    NBSchedule fresh;
    fresh.AddScheduleEntry(a.Handler(), &a);
    fresh.AddScheduleTimer(b.Handler(), &b, 1.0f);
    EXPECT_EQ(fresh.Find(a.Handler(), &a)->ID(), 1);
    EXPECT_EQ(fresh.Find(b.Handler(), &b)->ID(), 2);
}

class ExecuteMgrTest : public ::testing::Test {
protected:
    // The registered jobs capture locals of a finished test by reference, so they must be gone
    // before the shared schedule is updated again.
    ~ExecuteMgrTest() override { Nimbo::SharedInstances::ResetAll(); }
    void Frame() { NBSchedule::SP().Update(0.016f); }
};

TEST_F(ExecuteMgrTest, RequestsWithinAFrameRunTheJobOnceInTheNextUpdate) {
    Nimbo::NBExecuteMgr& jobs = Nimbo::NBExecuteMgr::SP();
    jobs.Init(3);
    int runs = 0;
    jobs.RegisterHandler(1, [&] { ++runs; });
    jobs.ExecuteHandler(1);
    jobs.ExecuteHandler(1);
    jobs.ExecuteHandler(1);
    EXPECT_EQ(runs, 0);
    Frame();
    EXPECT_EQ(runs, 1);
    // A second frame shows that running the job used up the request.
    Frame();
    EXPECT_EQ(runs, 1);
}

TEST_F(ExecuteMgrTest, EmptySlotsIgnoreRequestsAndCancelWithdrawsThem) {
    Nimbo::NBExecuteMgr& jobs = Nimbo::NBExecuteMgr::SP();
    jobs.Init(2);
    int runs = 0;
    // A request for an empty slot is dropped, not stored for a job registered later.
    jobs.ExecuteHandler(0);
    EXPECT_FALSE(jobs.IsRequested(0)) << "no job in the slot";
    jobs.RegisterHandler(0, [&] { ++runs; });
    jobs.ExecuteHandler(0);
    jobs.CancelHandler(0);
    Frame();
    EXPECT_EQ(runs, 0);
    jobs.ExecuteHandler(0);
    jobs.ExecuteImmediateHandler(0);
    EXPECT_EQ(runs, 1);
    Frame();
    EXPECT_EQ(runs, 1) << "the immediate run withdrew the request";
    EXPECT_EQ(jobs.GetPendingCount(), 0);
}

TEST_F(ExecuteMgrTest, AJobMayRequestItselfForTheNextFrame) {
    Nimbo::NBExecuteMgr& jobs = Nimbo::NBExecuteMgr::SP();
    jobs.Init(1);
    int runs = 0;
    jobs.RegisterHandler(0, [&] {
        // The request must survive the end of the run that makes it; if it were cleared
        // afterwards, the count would stop at 1. Here it reaches 3, and the remaining frames have
        // nothing to do.
        if (++runs < 3) jobs.ExecuteHandler(0);
    });
    jobs.ExecuteHandler(0);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(runs, 3);
}

}  // namespace
