#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/bridge/DesktopJavaBridge.h"
#include "engine/bridge/DesktopSdkSettings.h"
#include "engine/bridge/PluginThread.h"
#include "engine/core/Math.h"

namespace engine {

enum class AdKind { Banner, Interstitial, RewardedVideo };

// The desktop stand-in of the SDK plug-in (SdkPlugin): the entry class, its three wrapper
// objects and the ad units, behaving as DesktopSdkSettings says. The units come from the
// ads configuration handed to InitAds, a JSON object naming each ad id's kind:
//     {"units": {"banner": {"kind": "banner", "size": [540, 84]},
//                "interstitial": {"kind": "interstitial"},
//                "rewardedvideo": {"kind": "rewardedvideo", "reward": 1}}}
// (a banner's size is in UI units and is scaled by InitAds's scale factor to pixels).
//
// Every callback goes to the listener on the plug-in thread (PluginThread): the callbacks
// of one frame are delivered during the next frame's platform step, before anything else
// of that frame runs. A full-screen ad counts down in real time; once it has ended, a
// rewarded video reports its outcome and the ad waits for its close control.
// It neither draws nor reads input: AdScreenPresenter does.
class DesktopSdkPlugin final : public DesktopJavaClass, public std::enable_shared_from_this<DesktopSdkPlugin> {
public:
    static constexpr const char* kOtherRewardType = "incomplete";

    struct Unit {
        AdKind kind = AdKind::Interstitial;
        Vector2 size{0, 0};  // banners, in UI units
        float reward = 1;    // rewarded videos: the amount reported
        bool created = false;
        bool ready = false;  // an ad is loaded
        int loads = 0;       // loads asked for so far
        bool shown = false;  // banners: on the screen
        // Banners moved by ForceUpdatePosition: the banner's centre, in screen pixels with the
        // origin at the top left. Empty: the bottom centre of the screen.
        std::optional<Vector2> position;
    };
    // The full-screen ad on the screen.
    struct FullScreen {
        std::string id;
        AdKind kind = AdKind::Interstitial;
        float remaining = 0;  // seconds until it ends
        float duration = 0;   // seconds it plays in all
        bool ended = false;   // the close control is offered
        VideoOutcome outcome = VideoOutcome::Complete;
    };
    struct AnalyticsEvent {
        std::string id;
        bool hasParameters = false;  // false: sent with null
        std::map<std::string, JavaValue, std::less<>> parameters;
    };

    // `dataFolder` holds the settings file; it is read at the plug-in's first call.
    explicit DesktopSdkPlugin(std::filesystem::path dataFolder);

    bool CallStatic(std::string_view method, const JavaArgs& args, JavaValue& result) override;

    // First in a frame's platform step: delivers the callbacks of the previous frame on the
    // plug-in thread and returns once the listener has had them all.
    void DeliverCallbacks();
    // Lets the full-screen ad run for `seconds`.
    void Advance(float seconds);

    // What the game's "ExiteGame" does: quits at once unless set (the window asks first).
    void SetLeaveGame(std::function<void()> leave) { m_LeaveGame = std::move(leave); }

    // How the next rewarded video ends, instead of the settings' "video" (for walkthrough
    // scripts). It applies to one video.
    void SetNextVideoOutcome(VideoOutcome outcome) { m_NextOutcome = outcome; }
    // Closes the full-screen ad as its close control does; false when none is open or it
    // has not ended yet.
    bool CloseFullScreen();

    const FullScreen* GetFullScreen() const { return m_FullScreen ? &*m_FullScreen : nullptr; }
    const std::map<std::string, Unit, std::less<>>& GetUnits() const { return m_Units; }
    // Screen pixels per UI unit, as InitAds was given it.
    float GetScaleFactor() const { return m_ScaleFactor; }
    const std::vector<AnalyticsEvent>& GetAnalyticsEvents() const { return m_AnalyticsEvents; }
    // "SDK name.method name" of each CustomMethod call, in order.
    const std::vector<std::string>& GetCustomMethods() const { return m_CustomMethods; }
    const DesktopSdkSettings& GetSettings();
    // The thread the callbacks arrive on.
    std::thread::id GetCallbackThreadId() const { return m_Thread.GetId(); }
    std::size_t GetPendingCallbackCount() const { return m_Outbox.size(); }

private:
    friend class DesktopSdkWrapper;

    JavaObjectRef InitAds(const std::string& config, float scaleFactor, const JavaObjectRef& listener);
    bool CallAds(std::string_view method, const JavaArgs& args, JavaValue& result);
    bool CallAnalytics(std::string_view method, const JavaArgs& args, JavaValue& result);
    bool CallOtherSDK(std::string_view method, const JavaArgs& args, JavaValue& result);
    void ReadAdsConfiguration(const std::string& config);
    // The created unit of that id; nullptr (with a diagnostic naming `method`) otherwise.
    Unit* Created(const std::string& id, std::string_view method);
    void Load(const std::string& id, Unit& unit);
    void Show(const std::string& id, Unit& unit);
    void EndFullScreen();
    // Queues a listener call for the next delivery.
    void Callback(const char* method, JavaArgs args);

    std::filesystem::path m_DataFolder;
    std::optional<DesktopSdkSettings> m_Settings;
    std::map<std::string, Unit, std::less<>> m_Units;
    std::optional<FullScreen> m_FullScreen;
    std::optional<VideoOutcome> m_NextOutcome;
    float m_ScaleFactor = 1;
    std::shared_ptr<DesktopJavaObject> m_Listener;
    std::vector<AnalyticsEvent> m_AnalyticsEvents;
    std::vector<std::string> m_CustomMethods;
    std::vector<PluginThread::Call> m_Outbox;
    // The batch being delivered: a listener that calls the plug-in back from its thread
    // adds to m_Outbox, not to the list being walked.
    std::vector<PluginThread::Call> m_Delivering;
    PluginThread m_Thread;
    std::function<void()> m_LeaveGame;
};

}  // namespace engine
