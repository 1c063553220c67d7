/*
 * Checks how AdsUtils matches the reward event with the caller who asked for a video. ReadyAds
 * replaces the installed adapter and accepts each request, while PostReward plays the part of the
 * finished video by raising the event. The callbacks write into one list, so its order and length
 * show who was told and how often.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/NBEventManager.h"
#include "sdk/AdsUtils.h"
#include "sdk/IADSAdapter.h"
#include "sdk/LMADSManager.h"
#include "SdkTestSupport.h"

using Lumo::LMADSManager;
using Qiro::AdsUtils;

namespace {

// Ads that are always permitted and ready, and count the videos asked for.
class ReadyAds final : public Lumo::IADSAdapter {
public:
    explicit ReadyAds(int& shows) : m_Shows(shows) {}
    void ShowBanner(const std::string&) override {}
    void ShowBanner(const std::string&, engine::Vector2, const engine::Camera*) override {}
    void HideBanner(const std::string&) override {}
    void ForceUpdatePosition(const std::string&, int, int) override {}
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    int ShowInterstitial() override { return 4; }
    // The comma operator counts the request first and then returns 4.
    int ShowRewardedVideo() override { return ++m_Shows, 4; }
    bool AdsIsPermission(const std::string&) override { return true; }
    bool AdsIsReady(const std::string&) override { return true; }

private:
    // Refers to a variable of the test, because the adapter itself is moved into LMADSManager and
    // can't be asked afterwards.
    int& m_Shows;
};

void PostReward(bool rewarded) {
    Nimbo::NBEventManager::SP().ExecuteEvent(LMADSManager::RewardedVideoOver_ADS, Nimbo::NBEventArgs{rewarded});
}

TEST(AdsUtilsTest, ASecondShowReplacesTheWaitingCallerAndEachShowTellsAtMostOnce) {
    auto h = sdk_testing::Boot({});
    int shows = 0;
    LMADSManager::Init(std::make_unique<ReadyAds>(shows));
    std::vector<std::string> told;
    auto caller = [&](std::string name) {
        // The name is copied because it is a parameter that ends when caller returns, whereas the
        // list outlives the callbacks and is shared by reference. A missing reward argument counts
        // as not rewarded.
        return [&told, name](const std::string&, const Nimbo::NBEventArgs& args) {
            told.push_back(name + (args.TryGet<bool>(0).value_or(false) ? " rewarded" : " not rewarded"));
        };
    };

    PostReward(true);
    EXPECT_TRUE(told.empty()) << "nobody waits before a show";

    AdsUtils::SP().ShowRewardedVideo(caller("first"));
    AdsUtils::SP().ShowRewardedVideo(caller("second"));
    EXPECT_EQ(shows, 2);
    // Two events follow two shows, yet one entry results. The first event uses up the waiting
    // caller, so the rewarded one finds nobody.
    PostReward(false);
    PostReward(true);
    EXPECT_EQ(told, std::vector<std::string>{"second not rewarded"}) << "only the second caller is told, once";
    // The handler count is read after a frame has passed, not directly after the event.
    h->Step();
    EXPECT_EQ(Nimbo::NBEventManager::SP().GetHandlerCount(LMADSManager::RewardedVideoOver_ADS), 0u)
        << "no longer listening once told";

    // Having stopped listening must not be final: a later show has to subscribe again.
    AdsUtils::SP().ShowRewardedVideo(caller("third"));
    PostReward(true);
    EXPECT_EQ(told.back(), "third rewarded");
}

}  // namespace
