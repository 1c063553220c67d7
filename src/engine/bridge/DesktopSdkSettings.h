#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How a rewarded video of the desktop SDK stand-in ends: reported "complete" (the reward),
// reported with another type (no reward), or closed with no reward callback at all.
enum class VideoOutcome { Complete, Other, None };
// What a load of an ad unit does: loads, fails (then the game reloads on its timer), or
// never answers, so that the unit stays not ready.
enum class AdLoad { Loads, Fails, Silent };

// The behaviour of the desktop SDK stand-in, read from "DesktopSdk.json" in the data
// folder; every member is optional and the file itself may be absent:
//     {
//       "channel": "default",          // what GetChannelName answers
//       "permission": true,            // what IsPermission answers
//       "load": "loads",               // "loads", "fails" or "silent"
//       "failures": 0,                 // with "loads": how many loads fail first
//       "video": "complete",           // "complete", "other" or "none"
//       "videoSeconds": 5, "interstitialSeconds": 3,
//       "units": { "rewardedvideo": { "permission": false, "load": "fails" } }
//     }
// "units" overrides "permission", "load" and "failures" for single ad ids. A bad value is
// a diagnostic naming the file and the member, and keeps its default.
struct DesktopSdkSettings {
    static constexpr const char* kFileName = "DesktopSdk.json";
    // A settings file is a few hundred bytes; a larger one than this is not read.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    struct Unit {
        bool permission = true;
        AdLoad load = AdLoad::Loads;
        int failures = 0;
    };

    std::string channel = "default";
    Unit defaults;
    std::map<std::string, Unit, std::less<>> units;
    VideoOutcome video = VideoOutcome::Complete;
    float videoSeconds = 5;
    float interstitialSeconds = 3;

    const Unit& For(std::string_view adId) const;

    // The settings of the data folder `folder`; the defaults when it has no settings file.
    static DesktopSdkSettings Read(const std::filesystem::path& folder);
    // "complete", "other" or "none".
    static std::optional<VideoOutcome> ParseVideoOutcome(std::string_view text);
};

}  // namespace engine
