#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };
enum class OperatingSystemFamily { Other, MacOSX, Windows, Linux };

// The languages a device can report; the game maps them to its language codes.
enum class SystemLanguage {
    Unknown,
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
    French,
    German,
    Spanish,
    Russian,
};

// Reads a locale ("zh_CN.UTF-8", "ja_JP", "en-US") or a language name ("Japanese").
SystemLanguage ParseSystemLanguage(std::string_view text);
std::string_view SystemLanguageName(SystemLanguage language);

struct ApplicationState {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string identifier = "com.example.escape";
    std::string productName = "Escape";
    std::filesystem::path persistentDataPath;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    bool quitAsked = false;  // by the game itself (Quit), handled at the end of the frame
    std::string failure;
};

// The running application: platform, language, package identifier, where it may keep
// files, focus, quitting, and opening a URL.
class Application {
public:
    static RuntimePlatform GetPlatform();
    static OperatingSystemFamily GetOperatingSystemFamily();
    static bool IsMobilePlatform();
    static SystemLanguage GetSystemLanguage();
    static const std::string& GetIdentifier();
    static const std::string& GetProductName();
    static const std::filesystem::path& GetPersistentDataPath();
    static bool IsFocused();
    // Asks the runtime to stop after the current frame; the quit handlers
    // (OnApplicationQuit) run first, as when the platform closes the app.
    static void Quit();
    static bool IsQuitRequested();
    // Asks the runtime to stop after the current frame because the game cannot go on: the
    // reason goes to the diagnostic log and the program exits non-zero with it.
    static void Fail(std::string_view reason);
    // The reason of the first Fail of the run; empty when nothing failed.
    static const std::string& GetFailure();
    // Opens a web address with the system's handler, never through a shell. Addresses
    // without an http, https or mailto scheme are refused with a diagnostic.
    static bool OpenURL(std::string_view url);
};

}  // namespace engine
