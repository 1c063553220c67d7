#include "engine/bridge/DesktopSdkSettings.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/serial/Json.h"

namespace engine {
namespace {

// Reads the members of one file, naming it and the member in every diagnostic.
class SettingsReader {
public:
    explicit SettingsReader(std::string file) : m_File(std::move(file)) {}

    // Only reports. The message holds true because callers leave their output untouched whenever
    // they come here.
    void Bad(std::string_view path, std::string_view wanted, const Json& value) const {
        Log::Error(Str(m_File, ": ", path, ": expected ", wanted, ", found ", JsonTypeName(value), "; the default is kept"));
    }

    // `key` finds the member, while `path` is only for the message; they differ inside a unit, as
    // with "permission" and "units.banner.permission".
    void ReadBool(const Json& object, const char* key, std::string_view path, bool& out) const {
        auto it = object.find(key);
        if (it == object.end()) return;
        if (it->is_boolean()) {
            out = it->get<bool>();
        } else {
            Bad(path, "true or false", *it);
        }
    }

    void ReadSeconds(const Json& object, const char* key, float& out) const {
        auto it = object.find(key);
        if (it == object.end()) return;
        // Both bounds are included, so 0 is accepted. The range is checked on the double, before
        // the value is narrowed to float.
        if (it->is_number() && it->get<double>() >= 0 && it->get<double>() <= 3600) {
            out = it->get<float>();
        } else {
            Bad(key, "a number of seconds from 0 to 3600", *it);
        }
    }

    // `unit` must arrive filled with the values that hold when a member is absent or bad, since
    // only good members are written.
    void ReadUnit(const Json& object, std::string_view path, DesktopSdkSettings::Unit& unit) const {
        // The top level passes an empty path, giving "load"; a unit passes "units.banner", giving
        // "units.banner.load".
        const std::string prefix = path.empty() ? std::string() : std::string(path) + ".";
        ReadBool(object, "permission", prefix + "permission", unit.permission);
        if (auto it = object.find("load"); it != object.end()) {
            // A value that is not a string becomes an empty text, matches none of the names and is
            // reported below.
            const std::string text = it->is_string() ? it->get<std::string>() : std::string();
            if (text == "loads") {
                unit.load = AdLoad::Loads;
            } else if (text == "fails") {
                unit.load = AdLoad::Fails;
            } else if (text == "silent") {
                unit.load = AdLoad::Silent;
            } else {
                Bad(prefix + "load", "\"loads\", \"fails\" or \"silent\"", *it);
            }
        }
        if (auto it = object.find("failures"); it != object.end()) {
            // Only whole numbers written as such pass: 2 is accepted, 2.0 is not. Checking the
            // range on a long long keeps a large number from being cut down to an int that looks
            // valid.
            if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= 1000) {
                unit.failures = it->get<int>();
            } else {
                Bad(prefix + "failures", "a count from 0 to 1000", *it);
            }
        }
    }

private:
    std::string m_File;
};

}  // namespace

// An id without an entry of its own gets the defaults, so a caller always has settings to go by.
// The reference points into this object and lives no longer than it does.
const DesktopSdkSettings::Unit& DesktopSdkSettings::For(std::string_view adId) const {
    auto it = units.find(adId);
    return it == units.end() ? defaults : it->second;
}

// The match is exact and respects case; any other text gives nullopt, which leaves the caller to
// report it.
std::optional<VideoOutcome> DesktopSdkSettings::ParseVideoOutcome(std::string_view text) {
    if (text == "complete") return VideoOutcome::Complete;
    if (text == "other") return VideoOutcome::Other;
    if (text == "none") return VideoOutcome::None;
    return std::nullopt;
}

DesktopSdkSettings DesktopSdkSettings::Read(const std::filesystem::path& folder) {
    DesktopSdkSettings settings;
    // Without a folder the disk is not touched at all.
    if (folder.empty()) return settings;
    const std::filesystem::path file = folder / kFileName;
    // The data folder is the player's: what lies there under the name may be a FIFO, a
    // link to a device or a huge file, none of which may stop or swamp the start.
    const RegularFile::Result found = RegularFile::Read(file, kMaxFileBytes);
    // Having no settings file is an ordinary case and is not logged, unlike a file that is there
    // but cannot be read.
    if (found.status == RegularFile::Status::Missing) return settings;
    if (found.status != RegularFile::Status::Read) {
        Log::Error(Str(file.string(), " ", found.reason, "; the stand-in's defaults are used"));
        return settings;
    }
    const std::optional<Json> document = ParseJson(found.bytes, file.string());
    if (!document) return settings;
    const SettingsReader reader(file.string());
    if (!document->is_object()) {
        reader.Bad("the file", "an object", *document);
        return settings;
    }
    if (auto it = document->find("channel"); it != document->end()) {
        if (it->is_string()) {
            settings.channel = it->get<std::string>();
        } else {
            reader.Bad("channel", "a string", *it);
        }
    }
    // Must come before the "units" loop, which copies these defaults. With "failures": 2 here, a
    // unit that only says "load": "loads" also fails its first two loads.
    reader.ReadUnit(*document, "", settings.defaults);
    if (auto it = document->find("video"); it != document->end()) {
        // The type is tested first because get<std::string>() throws on a value of another type.
        const auto outcome = it->is_string() ? ParseVideoOutcome(it->get<std::string>()) : std::nullopt;
        if (outcome) {
            settings.video = *outcome;
        } else {
            reader.Bad("video", "\"complete\", \"other\" or \"none\"", *it);
        }
    }
    reader.ReadSeconds(*document, "videoSeconds", settings.videoSeconds);
    reader.ReadSeconds(*document, "interstitialSeconds", settings.interstitialSeconds);
    if (auto it = document->find("units"); it != document->end()) {
        if (!it->is_object()) {
            reader.Bad("units", "an object", *it);
        } else {
            for (const auto& [id, value] : it->items()) {
                if (!value.is_object()) {
                    reader.Bad("units." + id, "an object", value);
                    // No entry is stored, so For answers this id with the defaults.
                    continue;
                }
                Unit unit = settings.defaults;
                reader.ReadUnit(value, "units." + id, unit);
                settings.units.insert_or_assign(id, unit);
            }
        }
    }
    return settings;
}

}  // namespace engine
