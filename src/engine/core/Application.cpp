/*
 * Answers questions about the running application from the ApplicationState of the current
 * Runtime, and turns locale text into a SystemLanguage and a language back into its name. The
 * static accessors look the state up on each call and cache nothing here, so they follow whatever
 * Runtime is current. Quit and Fail stop nothing themselves: they set flags in that state, which
 * IsQuitRequested reports as one answer. OpenURL checks the scheme first and then leaves the
 * opening to the backend.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

ApplicationState& ApplicationNow() { return Runtime::Current().GetApplication(); }

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

struct LanguageName {
    SystemLanguage language;
    std::string_view name;
};
// Read in both directions, by ParseSystemLanguage and SystemLanguageName. A language without a row
// here is named "Unknown".
constexpr LanguageName kNames[] = {
    {SystemLanguage::Unknown, "Unknown"},       {SystemLanguage::English, "English"},
    {SystemLanguage::Chinese, "Chinese"},       {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"}, {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},         {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},         {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Russian, "Russian"},
};

}  // namespace

SystemLanguage ParseSystemLanguage(std::string_view text) {
    for (const auto& entry : kNames) {
        if (Lower(entry.name) == Lower(text)) return entry.language;
    }
    // language[_Script][_REGION][.codeset][@modifier], with '-' or '_' between the parts.
    std::string locale = Lower(text.substr(0, text.find_first_of(".@")));
    std::replace(locale.begin(), locale.end(), '-', '_');
    std::vector<std::string> subtags;
    // The <= makes empty text yield one empty subtag, so front() below is valid.
    // "zh-Hant_TW.UTF-8" has become "zh_hant_tw" here and splits into "zh", "hant" and "tw".
    for (std::size_t start = 0; start <= locale.size();) {
        const std::size_t end = std::min(locale.find('_', start), locale.size());
        subtags.push_back(locale.substr(start, end - start));
        start = end + 1;
    }
    const std::string& language = subtags.front();
    if (language == "zh") {
        // The script decides; without one, the regions that write Traditional Chinese.
        for (std::size_t i = 1; i < subtags.size(); ++i) {
            if (subtags[i] == "hant") return SystemLanguage::ChineseTraditional;
            if (subtags[i] == "hans") return SystemLanguage::ChineseSimplified;
        }
        // Regions get a second pass so that a script wins wherever it stands: "zh_HK" is
        // Traditional, but "zh_Hans_HK" has already returned Simplified. Plain "zh" and "zh_CN"
        // fall through to Simplified.
        for (std::size_t i = 1; i < subtags.size(); ++i) {
            if (subtags[i] == "tw" || subtags[i] == "hk" || subtags[i] == "mo") return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::ChineseSimplified;
    }
    if (language == "ja" || language == "jp") return SystemLanguage::Japanese;
    if (language == "ko") return SystemLanguage::Korean;
    // "C" and "POSIX" are the default Unix locales and name no language, so they count as English;
    // "C.UTF-8" arrives here as "c".
    if (language == "en" || language == "c" || language == "posix") return SystemLanguage::English;
    if (language == "fr") return SystemLanguage::French;
    if (language == "de") return SystemLanguage::German;
    if (language == "es") return SystemLanguage::Spanish;
    if (language == "ru") return SystemLanguage::Russian;
    return SystemLanguage::Unknown;
}

std::string_view SystemLanguageName(SystemLanguage language) {
    for (const auto& entry : kNames) {
        if (entry.language == language) return entry.name;
    }
    return "Unknown";
}

RuntimePlatform Application::GetPlatform() { return ApplicationNow().platform; }

OperatingSystemFamily Application::GetOperatingSystemFamily() {
    switch (ApplicationNow().platform) {
        case RuntimePlatform::LinuxPlayer: return OperatingSystemFamily::Linux;
        case RuntimePlatform::WindowsPlayer: return OperatingSystemFamily::Windows;
        case RuntimePlatform::OSXPlayer: return OperatingSystemFamily::MacOSX;
        // Android and IPhonePlayer end here.
        default: return OperatingSystemFamily::Other;
    }
}

bool Application::IsMobilePlatform() {
    return ApplicationNow().platform == RuntimePlatform::Android || ApplicationNow().platform == RuntimePlatform::IPhonePlayer;
}

SystemLanguage Application::GetSystemLanguage() { return ApplicationNow().systemLanguage; }
const std::string& Application::GetIdentifier() { return ApplicationNow().identifier; }
const std::string& Application::GetProductName() { return ApplicationNow().productName; }
const std::filesystem::path& Application::GetPersistentDataPath() { return ApplicationNow().persistentDataPath; }
bool Application::IsFocused() { return ApplicationNow().focused; }
void Application::Quit() { ApplicationNow().quitAsked = true; }
bool Application::IsQuitRequested() {
    const ApplicationState& state = ApplicationNow();
    return state.quitRequested || state.quitAsked;
}

void Application::Fail(std::string_view reason) {
    Log::Error(reason);
    ApplicationState& state = ApplicationNow();
    // Only the first reason is kept; later ones are just logged. An empty reason gets a fixed
    // text, since an empty failure means that nothing failed.
    if (state.failure.empty()) state.failure = reason.empty() ? std::string_view("the game stopped on an error") : reason;
    state.quitRequested = true;
}

const std::string& Application::GetFailure() { return ApplicationNow().failure; }

bool Application::OpenURL(std::string_view url) {
    const std::string lower = Lower(url.substr(0, 8));
    const bool allowed = lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    if (!allowed) {
        Log::Error(Str("OpenURL: refused '", url, "' (only http, https and mailto addresses are opened)"));
        return false;
    }
    return Runtime::Current().GetBackend().OpenURL(url);
}

}  // namespace engine
