/*
 * Holds the current language code and announces changes through a signal. The constructor
 * publishes the instance for Current and the destructor withdraws it, so callers must handle null
 * outside that span.
 */
#include "engine/widgets/Localization.h"

#include <cassert>

#include "engine/core/Log.h"

namespace engine {
namespace {
Localization* g_CurrentLocalization = nullptr;
}  // namespace

// An unknown code silently becomes the fallback here, whereas SetLanguage refuses it and keeps the
// old language.
Localization::Localization(std::string_view language) : m_Language(IndexOf(language) >= 0 ? language : kFallback) {
    assert(!g_CurrentLocalization && "one localization per runtime");
    g_CurrentLocalization = this;
}

Localization::~Localization() { g_CurrentLocalization = nullptr; }

Localization* Localization::Current() { return g_CurrentLocalization; }

std::string_view Localization::GetCurrentLanguage() {
    // The view points into the instance's own string, so it should not be kept across a
    // SetLanguage call or the instance's destruction.
    if (g_CurrentLocalization) return g_CurrentLocalization->GetLanguage();
    return CodeFor(Application::GetSystemLanguage());
}

bool Localization::SetLanguage(std::string_view language) {
    if (IndexOf(language) < 0) {
        Log::Error(Str("language '", language, "' is not one of zh-cn, zh-hk, jp, ko, en; the texts stay in ", m_Language));
        return false;
    }
    // Choosing the current language again succeeds without making the listeners refresh.
    if (language == m_Language) return true;
    // Stored before the signal fires, because listeners read the current language back while
    // handling it.
    m_Language = language;
    m_Changed.Invoke();
    return true;
}

std::string_view Localization::CodeFor(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return "zh-cn";
        case SystemLanguage::ChineseTraditional: return "zh-hk";
        case SystemLanguage::Japanese: return "jp";
        case SystemLanguage::Korean: return "ko";
        default: return kFallback;
    }
}

int Localization::IndexOf(std::string_view language) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i] == language) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
