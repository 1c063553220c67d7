#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Signal.h"

namespace engine {

// The language texts are shown in, as one of the five language codes of the text
// tables: "zh-cn", "zh-hk", "jp", "ko" and "en" ("en" is the fallback of every text).
// It starts as the device's system language and can be changed while the game runs;
// localized labels follow at once. One lives with the widgets module of each engine.
class Localization {
public:
    static constexpr std::array<std::string_view, 5> kLanguages{"zh-cn", "zh-hk", "jp", "ko", "en"};
    static constexpr std::string_view kFallback = "en";

    explicit Localization(std::string_view language);
    ~Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // The running engine's, or nullptr (no widgets module).
    static Localization* Current();
    // The current language: the running engine's, else the system language's code.
    static std::string_view GetCurrentLanguage();

    const std::string& GetLanguage() const { return m_Language; }
    // Switches the language and tells every listener; an unknown code is a diagnostic
    // and changes nothing. False when it was refused.
    bool SetLanguage(std::string_view language);
    Signal<>& OnLanguageChanged() { return m_Changed; }

    // The code of a system language: Chinese (simplified or not) "zh-cn", traditional
    // Chinese "zh-hk", Japanese "jp", Korean "ko", anything else "en".
    static std::string_view CodeFor(SystemLanguage language);
    // Position in kLanguages, or -1.
    static int IndexOf(std::string_view language);

private:
    std::string m_Language;
    Signal<> m_Changed;
};

}  // namespace engine
