/*
 * Acts out the ad, analytics and other-SDK services in memory for the desktop build. CallStatic
 * takes the entry calls and hands out wrapper objects whose methods run back on the plug-in.
 * InitAds sets the listener and the unit table first; a unit must then be created before it loads
 * or shows, and a full-screen ad must be loaded as well. Show, Advance, EndFullScreen and
 * CloseFullScreen carry the single full-screen ad through m_FullScreen. Listener calls are never
 * made on the spot: Callback queues them in m_Outbox and DeliverCallbacks runs the batch on
 * m_Thread.
 */
#include "engine/bridge/DesktopSdkPlugin.h"

#include "engine/bridge/DesktopJavaLang.h"
#include "engine/bridge/SdkPlugin.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/serial/Json.h"

namespace engine {

// One of the three objects the entry class hands out; its methods run on the plug-in.
class DesktopSdkWrapper final : public DesktopJavaObject {
public:
    // The role fixes both the Java class name the object reports and the set of plug-in methods
    // its calls reach.
    enum class Role { Ads, Analytics, OtherSDK };

    // The base class is built before m_Role, so its name is taken from the parameter. The plug-in
    // is held weakly: a game that keeps the wrapper does not keep the plug-in alive.
    DesktopSdkWrapper(Role role, std::weak_ptr<DesktopSdkPlugin> plugin)
        : DesktopJavaObject(ClassName(role)), m_Role(role), m_Plugin(std::move(plugin)) {}

    bool Call(std::string_view method, const JavaArgs& args, JavaValue& result) override {
        // The lock keeps the plug-in alive for the length of the call. Once the plug-in is gone,
        // each method answers false, just as an unknown one does.
        const std::shared_ptr<DesktopSdkPlugin> plugin = m_Plugin.lock();
        if (!plugin) return false;
        switch (m_Role) {
            case Role::Ads: return plugin->CallAds(method, args, result);
            case Role::Analytics: return plugin->CallAnalytics(method, args, result);
            case Role::OtherSDK: return plugin->CallOtherSDK(method, args, result);
        }
        return false;
    }

private:
    static std::string ClassName(Role role) {
        switch (role) {
            case Role::Ads: return "com.nimbo.sdk.NBADSPlugin";
            case Role::Analytics: return "com.nimbo.sdk.NBAnalysisPlugin";
            case Role::OtherSDK: return "com.nimbo.sdk.NBOtherSDKPlugin";
        }
        return {};
    }

    Role m_Role;
    std::weak_ptr<DesktopSdkPlugin> m_Plugin;
};

namespace {

constexpr const char* kAdsConfiguration = "the ads configuration (InitAds)";

// The bound is tested first, so a missing argument simply counts as not a string.
bool IsString(const JavaArgs& args, std::size_t index) { return index < args.size() && args[index].AsString(); }

std::string_view KindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::RewardedVideo: return "rewarded video";
    }
    return "ad";
}

// A configuration text the plug-in was given must be a JSON object; anything else means it
// was deciphered with another key or written wrongly.
std::optional<Json> ParseConfiguration(std::string_view text, std::string_view what) {
    // Exceptions are switched off and comments in the text are allowed. A text that does not parse
    // gives a discarded value, which is_object() turns down along with arrays and plain values.
    Json document = Json::parse(text.begin(), text.end(), nullptr, false, true);
    if (document.is_object()) return document;
    Log::Error(Str("Desktop SDK: ", what, " is not a JSON object; was it enciphered with the launch key?"));
    return std::nullopt;
}

}  // namespace

DesktopSdkPlugin::DesktopSdkPlugin(std::filesystem::path dataFolder) : m_DataFolder(std::move(dataFolder)) {}

// The file is read once, on first need; later edits to it have no effect on this plug-in.
const DesktopSdkSettings& DesktopSdkPlugin::GetSettings() {
    if (!m_Settings) m_Settings = DesktopSdkSettings::Read(m_DataFolder);
    return *m_Settings;
}

bool DesktopSdkPlugin::CallStatic(std::string_view method, const JavaArgs& args, JavaValue& result) {
    // Name, argument count and argument types are tested together, so a known method called with
    // the wrong arguments falls through to the final false like an unknown one.
    if (method == SdkPlugin::kInitAds && args.size() == 3 && IsString(args, 0) && args[1].AsFloat() && args[2].AsObject()) {
        result = InitAds(*args[0].AsString(), *args[1].AsFloat(), *args[2].AsObject());
        return true;
    }
    if ((method == SdkPlugin::kInitAnalysis || method == SdkPlugin::kInitOtherSDK) && args.size() == 1 && IsString(args, 0)) {
        const bool analytics = method == SdkPlugin::kInitAnalysis;
        // The parsed document is dropped: parsing serves only to log a malformed text, and the
        // wrapper is handed out either way.
        ParseConfiguration(*args[0].AsString(), analytics ? "the analytics configuration" : "the other-SDK configuration");
        GetSettings();
        // weak_from_this() needs the plug-in to be owned by a shared_ptr. Otherwise it yields an
        // empty pointer and every call on the wrapper answers false.
        result = JavaObjectRef(std::make_shared<DesktopSdkWrapper>(
            analytics ? DesktopSdkWrapper::Role::Analytics : DesktopSdkWrapper::Role::OtherSDK, weak_from_this()));
        return true;
    }
    if (method == SdkPlugin::kExiteGame && args.empty()) {
        Log::Info("Desktop SDK: ExiteGame: the player leaves the game");
        if (m_LeaveGame) m_LeaveGame();
        else Application::Quit();
        result = {};
        return true;
    }
    if (method == SdkPlugin::kGetChannelName && args.empty()) {
        result = GetSettings().channel;
        return true;
    }
    return false;
}

// A second call replaces the listener, the scale and all units, but leaves a full-screen ad and
// the callbacks already queued as they are.
JavaObjectRef DesktopSdkPlugin::InitAds(const std::string& config, float scaleFactor, const JavaObjectRef& listener) {
    // The cast gives null for a null reference as well as for an object that is not a
    // DesktopJavaObject; Callback then drops every event, while the units go on working.
    m_Listener = std::dynamic_pointer_cast<DesktopJavaObject>(listener);
    if (!m_Listener) Log::Error("Desktop SDK: InitAds was given a listener of another bridge; no ad event will be reported");
    // Zero, a negative number and NaN all fail the comparison and become 1.
    m_ScaleFactor = scaleFactor > 0 ? scaleFactor : 1;
    GetSettings();
    ReadAdsConfiguration(config);
    return std::make_shared<DesktopSdkWrapper>(DesktopSdkWrapper::Role::Ads, weak_from_this());
}

void DesktopSdkPlugin::ReadAdsConfiguration(const std::string& config) {
    // Cleared before parsing, so that a bad configuration leaves no units rather than those of an
    // earlier InitAds.
    m_Units.clear();
    const std::optional<Json> document = ParseConfiguration(config, kAdsConfiguration);
    if (!document) return;
    auto units = document->find("units");
    if (units == document->end() || !units->is_object()) {
        Log::Error(Str("Desktop SDK: ", kAdsConfiguration, " has no \"units\" object; no ad will load"));
        return;
    }
    for (const auto& [id, entry] : units->items()) {
        const std::string path = Str(kAdsConfiguration, ": units.", id);
        // An entry that is no object, or whose kind is absent or not a string, gives an empty text
        // and ends in the last branch below. The contains() test must come first, because [] on a
        // const object requires the key to exist.
        const std::string kind = entry.is_object() && entry.contains("kind") && entry["kind"].is_string() ? entry["kind"].get<std::string>() : "";
        Unit unit;
        if (kind == "banner") {
            unit.kind = AdKind::Banner;
            // A banner without a size gets 540 by 84; one with a malformed size is left out
            // altogether.
            const Json size = entry.value("size", Json::array({540, 84}));
            if (size.is_array() && size.size() == 2 && size[0].is_number() && size[1].is_number()) {
                unit.size = {size[0].get<float>(), size[1].get<float>()};
            } else {
                Log::Error(Str("Desktop SDK: ", path, ".size: expected [width, height]; the unit is left out"));
                continue;
            }
        } else if (kind == "interstitial") {
            unit.kind = AdKind::Interstitial;
        } else if (kind == "rewardedvideo") {
            unit.kind = AdKind::RewardedVideo;
            // Milder than for a banner's size: a reward that is not a number counts as 1 and the
            // unit stays.
            const Json reward = entry.value("reward", Json(1));
            unit.reward = reward.is_number() ? reward.get<float>() : 1;
        } else {
            Log::Error(Str("Desktop SDK: ", path, ".kind: expected \"banner\", \"interstitial\" or \"rewardedvideo\"; the unit is left out"));
            continue;
        }
        m_Units.insert_or_assign(id, unit);
    }
}

// The pointer leads into m_Units and holds until the unit is erased or InitAds clears the table,
// so callers use it at once and do not store it.
DesktopSdkPlugin::Unit* DesktopSdkPlugin::Created(const std::string& id, std::string_view method) {
    auto it = m_Units.find(id);
    if (it == m_Units.end() || !it->second.created) {
        Log::Warning(Str("Desktop SDK: ", method, "(\"", id, "\"): ",
                         it == m_Units.end() ? "the ads configuration has no such unit" : "the unit was not created"));
        return nullptr;
    }
    return &it->second;
}

// False means that the method or its arguments are not recognised. A recognised call for an
// unknown or uncreated unit still answers true; at most a diagnostic tells of it.
bool DesktopSdkPlugin::CallAds(std::string_view method, const JavaArgs& args, JavaValue& result) {
    if (!IsString(args, 0)) return false;
    const std::string& id = *args[0].AsString();
    result = {};
    // Handled before the check for a single argument, since this method alone takes three: the id,
    // x and y.
    if (method == SdkPlugin::kForceUpdatePosition) {
        if (args.size() != 3 || !args[1].AsInt() || !args[2].AsInt()) return false;
        if (Unit* unit = Created(id, method)) {
            unit->position = Vector2{static_cast<float>(*args[1].AsInt()), static_cast<float>(*args[2].AsInt())};
        }
        return true;
    }
    if (args.size() != 1) return false;
    if (method == SdkPlugin::kIsPermission) {
        // Permission comes from the settings alone, so an id that the ads configuration does not
        // name gets an answer too.
        result = GetSettings().For(id).permission;
        return true;
    }
    if (method == SdkPlugin::kAdsIsReady) {
        // Looked up directly instead of through Created, so a game that polls before creating the
        // unit gets false without a warning each time.
        auto it = m_Units.find(id);
        result = it != m_Units.end() && it->second.created && it->second.ready;
        return true;
    }
    if (method == SdkPlugin::kCreate) {
        auto it = m_Units.find(id);
        if (it == m_Units.end()) {
            Log::Error(Str("Desktop SDK: Create(\"", id, "\"): ", kAdsConfiguration, " has no such unit; its ads never load"));
        } else {
            // Creating a unit again changes nothing else: a loaded ad and the count of loads are
            // kept.
            it->second.created = true;
        }
        return true;
    }
    if (method == SdkPlugin::kLoadAds) {
        if (Unit* unit = Created(id, method)) Load(id, *unit);
        return true;
    }
    if (method == SdkPlugin::kShowAds) {
        if (Unit* unit = Created(id, method)) Show(id, *unit);
        return true;
    }
    if (method == SdkPlugin::kHideAds) {
        if (Unit* unit = Created(id, method)) unit->shown = false;
        return true;
    }
    if (method == SdkPlugin::kDestory) {
        // The ad on the screen goes with its unit, and no OnAdClosed is queued for it. The unit is
        // erased, not just marked as uncreated, so its id stays unknown until InitAds reads a
        // configuration again.
        if (m_FullScreen && m_FullScreen->id == id) m_FullScreen.reset();
        m_Units.erase(id);
        return true;
    }
    return false;
}

void DesktopSdkPlugin::Load(const std::string& id, Unit& unit) {
    const DesktopSdkSettings::Unit& behaviour = GetSettings().For(id);
    // Counted before the comparison below, so `failures` is the number of first loads that fail.
    // With failures = 2, loads 1 and 2 fail (1 <= 2, 2 <= 2) and load 3 succeeds. A silent load
    // counts too, but queues no callback.
    ++unit.loads;
    if (behaviour.load == AdLoad::Silent) return;
    if (behaviour.load == AdLoad::Fails || unit.loads <= behaviour.failures) {
        unit.ready = false;
        Callback(SdkPlugin::kOnAdFailedToLoad, {id, "no fill (desktop stand-in)"});
        return;
    }
    unit.ready = true;
    Callback(SdkPlugin::kOnAdLoaded, {id});
}

void DesktopSdkPlugin::Show(const std::string& id, Unit& unit) {
    // A banner needs neither a loaded ad nor permission here, and showing it queues no callback.
    if (unit.kind == AdKind::Banner) {
        unit.shown = true;
        return;
    }
    if (!GetSettings().For(id).permission || !unit.ready || m_FullScreen) {
        // The reason follows a fixed order: with no ad loaded and no permission either, the
        // message names the missing ad.
        Log::Warning(Str("Desktop SDK: ShowAds(\"", id, "\"): the ", KindName(unit.kind), " is not shown (",
                         !unit.ready ? "no ad is loaded" : m_FullScreen ? "another ad is on the screen" : "no permission", ")"));
        return;
    }
    // Showing uses the ad up; the unit needs another successful LoadAds before it can be shown
    // again.
    unit.ready = false;
    FullScreen screen;
    screen.id = id;
    screen.kind = unit.kind;
    if (unit.kind == AdKind::RewardedVideo) {
        screen.remaining = GetSettings().videoSeconds;
        // An outcome set in advance wins over the settings and is then cleared. An interstitial
        // shown in between does not consume it.
        screen.outcome = m_NextOutcome.value_or(GetSettings().video);
        m_NextOutcome.reset();
    } else {
        screen.remaining = GetSettings().interstitialSeconds;
    }
    // Keeps the full length while `remaining` counts down. A length of 0 is allowed: the ad then
    // ends at the first Advance.
    screen.duration = screen.remaining;
    m_FullScreen = screen;
    Callback(SdkPlugin::kOnAdOpened, {id});
    Callback(SdkPlugin::kOnAdStarted, {id});
}

void DesktopSdkPlugin::DeliverCallbacks() {
    if (m_Outbox.empty()) return;
    m_Delivering.swap(m_Outbox);
    m_Thread.Run(m_Delivering);
}

void DesktopSdkPlugin::Advance(float seconds) {
    // The `ended` test makes the end happen once; without it each later frame would queue the
    // reward again.
    if (!m_FullScreen || m_FullScreen->ended) return;
    m_FullScreen->remaining -= seconds;
    // With 0.5 s left, steps of 0.2 s give 0.3, 0.1 and -0.1, so the third step ends the ad, and
    // EndFullScreen sets the remainder to 0.
    if (m_FullScreen->remaining <= 0) EndFullScreen();
}

// Needs an open ad. It only marks the ad as ended: m_FullScreen stays set, and so blocks other
// full-screen ads, until CloseFullScreen or the unit's removal.
void DesktopSdkPlugin::EndFullScreen() {
    FullScreen& screen = *m_FullScreen;
    screen.remaining = 0;
    screen.ended = true;
    if (screen.kind != AdKind::RewardedVideo) return;
    auto unit = m_Units.find(screen.id);
    // The unit can be missing if InitAds replaced the table while the video ran; the amount is
    // then 1.
    const float reward = unit == m_Units.end() ? 1 : unit->second.reward;
    switch (screen.outcome) {
        case VideoOutcome::Complete:
            // The reward is queued before the completion, and the listener gets them in that
            // order. The Other outcome sends a reward of 0 without a completion, and None sends
            // neither, leaving OnAdClosed as the next event.
            Callback(SdkPlugin::kOnAdRewarded, {screen.id, SdkPlugin::kRewardComplete, reward});
            Callback(SdkPlugin::kOnAdCompleted, {screen.id});
            break;
        case VideoOutcome::Other: Callback(SdkPlugin::kOnAdRewarded, {screen.id, kOtherRewardType, 0.0f}); break;
        case VideoOutcome::None: break;
    }
}

bool DesktopSdkPlugin::CloseFullScreen() {
    if (!m_FullScreen || !m_FullScreen->ended) return false;
    // Copied because reset() destroys the ad together with its id.
    const std::string id = m_FullScreen->id;
    m_FullScreen.reset();
    Callback(SdkPlugin::kOnAdClosed, {id});
    return true;
}

// The event is stored only at the very end, so a call that answers false records nothing.
bool DesktopSdkPlugin::CallAnalytics(std::string_view method, const JavaArgs& args, JavaValue& result) {
    if (method != SdkPlugin::kCustomEvent || args.size() != 2 || !IsString(args, 0)) return false;
    AnalyticsEvent event;
    event.id = *args[0].AsString();
    // Null and an empty map are kept apart: both leave the parameters empty, but only the map sets
    // hasParameters.
    if (!args[1].IsNull()) {
        const auto* map = args[1].AsObject() ? dynamic_cast<const DesktopHashMap*>(args[1].AsObject()->get()) : nullptr;
        if (!map) return false;
        event.hasParameters = true;
        for (const auto& [key, value] : map->GetEntries()) {
            // A java.lang.Double is unwrapped to its plain number here, while a string is stored
            // as it came.
            const auto* number = value.AsObject() ? dynamic_cast<const DesktopDouble*>(value.AsObject()->get()) : nullptr;
            if (number) {
                event.parameters.emplace(key, number->GetValue());
            } else if (value.AsString()) {
                event.parameters.emplace(key, value);
            } else {
                Log::Error(Str("Desktop SDK: analytics event '", event.id, "': the value of '", key, "' is ", value.TypeName(),
                               ", neither a string nor a java.lang.Double"));
                return false;
            }
        }
    }
    std::string text = Str("Desktop SDK: analytics event '", event.id, "'");
    for (const auto& [key, value] : event.parameters) {
        // The loop above admits only strings and doubles, so a value that is not a string has a
        // double to read.
        text += Str(" ", key, "=", value.AsString() ? *value.AsString() : Str(*value.AsDouble()));
    }
    Log::Info(text);
    m_AnalyticsEvents.push_back(std::move(event));
    result = {};
    return true;
}

bool DesktopSdkPlugin::CallOtherSDK(std::string_view method, const JavaArgs& args, JavaValue& result) {
    if (method != SdkPlugin::kCustomMethod || args.size() != 2 || !IsString(args, 0) || !IsString(args, 1)) return false;
    // The call is recorded and logged, nothing more; neither name is checked against a list.
    m_CustomMethods.push_back(*args[0].AsString() + "." + *args[1].AsString());
    Log::Info(Str("Desktop SDK: CustomMethod ", m_CustomMethods.back()));
    result = {};
    return true;
}

// `method` is kept as a bare pointer until delivery, so it must point to text that outlives the
// queue, such as a constant.
void DesktopSdkPlugin::Callback(const char* method, JavaArgs args) {
    if (!m_Listener) return;
    // Each queued call shares ownership of the listener it was made for, so a later InitAds does
    // not redirect or cut off calls already waiting.
    m_Outbox.push_back([listener = m_Listener, method, args = std::move(args)] {
        JavaValue ignored;
        listener->Call(method, args, ignored);
    });
}

}  // namespace engine
