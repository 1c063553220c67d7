/*
 * Follows ad callbacks from a plug-in thread to the game. NBADSListener::Forward takes a
 * callback's name and arguments on whatever thread calls it, the resulting work waits in Loom's
 * queue, and a Step on the test's thread runs it there, where handlers and event listeners are
 * told. Tests that start a thread of their own join it before they check results, so that
 * everything it forwarded is already queued. The last two tests use Loom alone, for its order, its
 * delays and its missing component.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "framework/NBEventManager.h"
#include "sdk/AdsUtils.h"
#include "sdk/LMADSManager.h"
#include "sdk/Loom.h"
#include "sdk/NBADSListener.h"
#include "sdk/NBAdsManager.h"
#include "sdk/NBPluginSDKMgr.h"
#include "SdkTestSupport.h"

using Lumo::LMADSManager;
using NBPluginSDK::Loom;
using NBPluginSDK::NBAdsManager;
using NBPluginSDK::Android::NBADSListener;
using namespace sdk_testing;

namespace {

// Sits between the plug-in and the ads manager and notes the thread of every callback.
class ThreadNotingListener final : public NBPluginSDK::INBADSListener {
public:
    std::vector<std::thread::id> threads;

    // The comma operator runs Note first, so the thread is noted before the manager acts on the
    // callback.
    void onAdLoaded(const std::string& id) override { Note(), Ads().onAdLoaded(id); }
    void onAdFailedToLoad(const std::string& id, const std::string& reason) override { Note(), Ads().onAdFailedToLoad(id, reason); }
    void onAdStarted(const std::string& id) override { Note(), Ads().onAdStarted(id); }
    void onAdOpened(const std::string& id) override { Note(), Ads().onAdOpened(id); }
    void onAdClosed(const std::string& id) override { Note(), Ads().onAdClosed(id); }
    void onAdLeftApplication(const std::string& id) override { Note(), Ads().onAdLeftApplication(id); }
    void onAdRewarded(const std::string& id, const std::string& type, float amount) override {
        Note(), Ads().onAdRewarded(id, type, amount);
    }
    void onAdCompleted(const std::string& id) override { Note(), Ads().onAdCompleted(id); }

private:
    // The lock covers only the push_back and is released before the callback goes on to the
    // manager, so no manager code runs under it.
    void Note() {
        std::lock_guard lock(m_Mutex);
        threads.push_back(std::this_thread::get_id());
    }
    static NBAdsManager& Ads() { return NBAdsManager::SP(); }
    std::mutex m_Mutex;
};

// Where and in which frame a caller of the rewarded video was told.
struct Told {
    // Each call adds one entry to all three lists, so the same index describes the same call.
    std::vector<bool> rewarded;
    std::vector<std::thread::id> threads;
    std::vector<long long> frames;
    // The handler captures this, so the Told must stay in place for as long as the handler can
    // still be called.
    Nimbo::NBEventHandler Handler() {
        return [this](const std::string&, const Nimbo::NBEventArgs& args) {
            // A missing first argument, or one that is not a bool, counts as not rewarded.
            rewarded.push_back(args.TryGet<bool>(0).value_or(false));
            threads.push_back(std::this_thread::get_id());
            frames.push_back(engine::Time::GetFrameCount());
        };
    }
};

TEST(PluginThreadsTest, TheRewardArrivesOnAnotherThreadAndIsPostedOnTheMainThreadInTheNextFrame) {
    auto h = Boot({.settings = R"({"video": "none", "videoSeconds": 30})"});
    Told told;
    Qiro::AdsUtils::SP().ShowRewardedVideo(told.Handler());
    h->Step();
    ASSERT_NE(Plugin().GetFullScreen(), nullptr);

    // Taken before the callback is forwarded. The single Step below runs one frame, so a reward
    // told in it carries frame + 1.
    const long long frame = engine::Time::GetFrameCount();
    std::thread plugin([] { NBADSListener::Forward("onAdRewarded", {LMADSManager::RewardedvideoAdsID, "complete", 1.0f}); });
    // After the join, Forward has surely returned, so an empty list means that the work was queued
    // and not merely late.
    plugin.join();
    EXPECT_TRUE(told.rewarded.empty()) << "nothing runs on the plug-in's thread";
    EXPECT_EQ(Loom::GetQueuedCount(), 1u);

    h->Step();
    EXPECT_EQ(told.rewarded, std::vector<bool>{true});
    ASSERT_EQ(told.threads.size(), 1u);
    EXPECT_EQ(told.threads[0], std::this_thread::get_id()) << "the caller is told on the main thread";
    EXPECT_EQ(told.frames[0], frame + 1) << "in the next frame";
}

TEST(PluginThreadsTest, TheStandInCallsBackFromItsOwnThreadAndEveryCallbackReachesTheMainThread) {
    auto h = Boot({.settings = R"({"video": "complete", "videoSeconds": 0.5})"});
    ThreadNotingListener listener;
    // The listener takes the manager's place and passes everything on to it, so the game still
    // gets its reward while the threads are noted.
    NBPluginSDK::NBPluginSDKMgr::SetADSListener(&listener);
    Told told;
    Qiro::AdsUtils::SP().ShowRewardedVideo(told.Handler());
    h->StepSeconds(0.5f);
    const long long ended = engine::Time::GetFrameCount();
    // The ended video keeps its screen until TapClose, so it can still be asked here.
    ASSERT_TRUE(Plugin().GetFullScreen() && Plugin().GetFullScreen()->ended);
    EXPECT_TRUE(told.rewarded.empty()) << "reported in the frame after the video ended";
    h->Step();
    EXPECT_EQ(told.rewarded, std::vector<bool>{true});
    EXPECT_EQ(told.frames, std::vector<long long>{ended + 1});
    EXPECT_EQ(told.threads, std::vector<std::thread::id>{std::this_thread::get_id()});
    TapClose(*h);

    // Opened, started, rewarded, completed, closed, loaded.
    ASSERT_EQ(listener.threads.size(), 6u);
    // The listener is called on the plug-in's own thread while the handler above was told on the
    // main one, so the change of thread happens beyond the listener, in what the manager does with
    // the callback.
    for (const std::thread::id& thread : listener.threads) {
        EXPECT_NE(thread, std::this_thread::get_id());
        EXPECT_EQ(thread, Plugin().GetCallbackThreadId());
    }
    // The load that follows the close makes the next video ready.
    EXPECT_TRUE(LMADSManager::AdsIsReady(LMADSManager::RewardedvideoAdsID));
    // Puts the manager back before the local listener is destroyed; the harness was declared
    // earlier and outlives it.
    NBPluginSDK::NBPluginSDKMgr::SetADSListener(&NBAdsManager::SP());
}

TEST(PluginThreadsTest, CallbacksFromAThreadRunningBesideTheFramesAllArriveOnTheMainThread) {
    auto h = Boot({});
    const std::thread::id main = std::this_thread::get_id();
    std::vector<bool> rewards;
    // A plain int and vector are enough here, since the event is meant to run on the main thread
    // only; the atomic flag below is what the two threads share.
    int offMain = 0;
    Nimbo::NBEventManager::SP().AddEvent(
        LMADSManager::RewardedVideoOver_ADS,
        [&](const std::string&, const Nimbo::NBEventArgs& args) {
            if (std::this_thread::get_id() != main) ++offMain;
            rewards.push_back(args.TryGet<bool>(0).value_or(false));
        },
        &rewards);
    constexpr int kCallbacks = 300;
    std::atomic<bool> done{false};
    std::thread plugin([&] {
        const std::string id = LMADSManager::RewardedvideoAdsID;
        // Every third reward is complete: i = 0 gives true, 1 and 2 give false, 3 gives true
        // again. The pattern lets the check below notice a changed order as well as a lost
        // callback. Loads succeed for even i and fail for odd i, so the last one, i = 299, leaves
        // the unit failed.
        for (int i = 0; i < kCallbacks; ++i) {
            NBADSListener::Forward("onAdRewarded", {id, i % 3 == 0 ? "complete" : "skipped", 1.0f});
            // The two callbacks take one and two arguments; naming JavaArgs in both branches gives
            // the conditional a single type.
            NBADSListener::Forward(i % 2 == 0 ? "onAdLoaded" : "onAdFailedToLoad", i % 2 == 0 ? engine::JavaArgs{id} : engine::JavaArgs{id, "busy"});
        }
        done = true;
    });
    for (int frame = 0; frame < 100000 && !done; ++frame) h->Step();
    plugin.join();
    // The thread may post after the loop's last frame, so one more frame runs what is left in the
    // queue.
    h->Step();
    EXPECT_EQ(offMain, 0);
    ASSERT_EQ(rewards.size(), static_cast<std::size_t>(kCallbacks)) << "none lost";
    for (int i = 0; i < kCallbacks; ++i) EXPECT_EQ(rewards[static_cast<std::size_t>(i)], i % 3 == 0) << "in order: " << i;
    EXPECT_TRUE(NBAdsManager::SP().GetUnit(LMADSManager::RewardedvideoAdsID)->IsFailed()) << "the last load failed";
    // The address of rewards was given as the owner when the event was added. The lambda refers to
    // locals of this test, so it has to be removed before they go.
    Nimbo::NBEventManager::SP().RemoveAllEvent(&rewards);
}

TEST(PluginThreadsTest, ACallbackTheListenerCannotTakeIsReportedFromTheMainThread) {
    auto h = Boot({});
    std::thread plugin([] {
        // Three ways to be refused: an unknown name, two arguments where a reward needs three, and
        // no argument where a load needs the id.
        NBADSListener::Forward("onAdVanished", {"banner"});
        NBADSListener::Forward("onAdRewarded", {"rewardedvideo", "complete"});
        NBADSListener::Forward("onAdLoaded", {});
    });
    plugin.join();
    // One text announces all three reports, because Expect matches any diagnostic containing it;
    // the counts below tell them apart.
    h->Logs().Expect("NBADSListener:");
    h->Step();
    EXPECT_EQ(h->Logs().Count("NBADSListener: onAdVanished with 1 argument(s) dropped"), 1);
    EXPECT_EQ(h->Logs().Count("NBADSListener: onAdRewarded with 2 argument(s) dropped"), 1);
    EXPECT_EQ(h->Logs().Count("NBADSListener: onAdLoaded with 0 argument(s) dropped"), 1);
}

// Java passes null for a text it does not have; such a callback still reaches its unit.
TEST(PluginThreadsTest, ANullTextFromJavaArrivesAsTheEmptyText) {
    auto h = Boot({});
    NBPluginSDK::NBAdsUnit* unit = NBAdsManager::SP().GetUnit("interstitial");
    ASSERT_NE(unit, nullptr);
    ASSERT_FALSE(unit->IsFailed());
    // A default JavaValue stands for Java's null. It still counts as an argument, so the callback
    // has the two it needs.
    std::thread plugin([] { NBADSListener::Forward("onAdFailedToLoad", {"interstitial", engine::JavaValue()}); });
    plugin.join();
    h->Step();
    EXPECT_TRUE(unit->IsFailed()) << "the unit takes the failure";
    h->StepSeconds(NBPluginSDK::NBAdsUnit::kDefaultReLoadTime + 1);
    EXPECT_FALSE(unit->IsFailed()) << "and loads again on its timer";

    Told told;
    Qiro::AdsUtils::SP().ShowRewardedVideo(told.Handler());
    h->Step();
    // Forwarded from the main thread this time, yet it is still checked only after the next Step.
    NBADSListener::Forward("onAdRewarded", {LMADSManager::RewardedvideoAdsID, engine::JavaValue(), 1.0f});
    h->Step();
    EXPECT_EQ(told.rewarded, std::vector<bool>{false}) << "a reward of no type is no completed video";
    EXPECT_EQ(h->Logs().Count("NBADSListener:"), 0) << "nothing is dropped";
}

TEST(PluginThreadsTest, TheQueueRunsInOrderWaitsForItsComponentAndDelaysByGameTime) {
    auto h = Boot({});
    std::vector<std::string> ran;
    // Queued first but delayed, so it must not hold up the two actions queued after it.
    Loom::QueueOnMainThread([&] { ran.push_back("later"); }, 0.5f);
    Loom::QueueOnMainThread([&] { ran.push_back("first"); });
    Loom::QueueOnMainThread([&] { ran.push_back("second"); });
    h->Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // 0.4 s after the first Step the action is not yet due; the further 0.2 s brings it to about
    // 0.6 s, past its 0.5 s.
    h->StepSeconds(0.4f);
    EXPECT_EQ(ran.size(), 2u);
    h->StepSeconds(0.2f);
    EXPECT_EQ(ran.back(), "later");

    // Without its component the queue keeps what it is given until one exists again.
    ASSERT_NE(Loom::Current(), nullptr);
    EXPECT_EQ(Loom::Current()->GetGameObject().GetName(), Loom::kObjectName);
    engine::Object::Destroy(&Loom::Current()->GetGameObject());
    h->Step();
    Loom::QueueOnMainThread([&] { ran.push_back("kept"); });
    h->Step(3);
    // Still "first", "second" and "later": three frames without the component ran nothing.
    EXPECT_EQ(ran.size(), 3u);
    // Creates the component anew. The waiting action was queued while none existed, so the queue
    // does not belong to the component.
    Loom::Initialize();
    h->Step();
    EXPECT_EQ(ran.back(), "kept");
}

TEST(PluginThreadsTest, ADelayedActionRunsInTheUpdateWhoseGameTimeIsItsDueTime) {
    SdkRun run;
    run.frameTime = 0.25f;  // exact in binary, so that the clock meets the due time exactly
    auto h = Boot(run);
    int ran = 0;
    Loom::QueueOnMainThread([&] { ++ran; }, 0.5f);
    // The delay counts from the Update that takes the action, not from the queueing call. Taken at
    // time t, it is not due at t + 0.25 and runs at t + 0.5, so a due time equal to the clock
    // counts as reached.
    h->Step();
    const double taken = engine::Time::GetTime();
    h->Step();
    EXPECT_EQ(ran, 0);
    h->Step();
    ASSERT_EQ(engine::Time::GetTime(), taken + 0.5);
    EXPECT_EQ(ran, 1) << "due at this very time";
}

}  // namespace
