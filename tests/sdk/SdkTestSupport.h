#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/bridge/AdScreenPresenter.h"
#include "engine/bridge/BridgeModule.h"
#include "engine/bridge/DesktopSdkPlugin.h"
#include "engine/core/Screen.h"
#include "EscapeSystem.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace sdk_testing {

// One run of the whole system on an SDK content root, with the desktop SDK stand-in's
// settings ("DesktopSdk.json" in the data folder; none when empty).
struct SdkRun {
    std::string settings{};
    std::filesystem::path content = testing_support::FixtureContent("sdk-basic");
    std::string scene = "Title";
    engine::SystemLanguage language = engine::SystemLanguage::English;
    engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer;
    int width = 540;
    int height = 960;
    float frameTime = 1.0f / 60.0f;
    // Diagnostics announced before the boot (LogCapture::Expect).
    std::vector<std::string> expected{};
};

// Boots the run and steps until the ads have started (0.1 s after launch) and the
// plug-in has answered their first loads.
inline std::unique_ptr<testing_support::Harness> Boot(const SdkRun& run) {
    testing_support::HarnessOptions options;
    options.content = run.content;
    options.language = run.language;
    options.platform = run.platform;
    options.width = run.width;
    options.height = run.height;
    options.frameTime = run.frameTime;
    options.install = escape_system::InstallEscapeSystem;
    options.boot = false;
    auto harness = std::make_unique<testing_support::Harness>(options);
    for (const std::string& text : run.expected) harness->Logs().Expect(text);
    if (!run.settings.empty()) {
        std::ofstream(harness->DataPath() / engine::DesktopSdkSettings::kFileName) << run.settings;
    }
    harness->Boot(run.scene);
    harness->Step(12);
    return harness;
}

inline engine::DesktopSdkPlugin& Plugin() { return engine::BridgeModule::Current()->GetSdkPlugin(); }

// Steps until the full-screen ad has ended, then one frame more so that what it reported
// has arrived.
inline void WatchToTheEnd(testing_support::Harness& h) {
    for (int frame = 0; frame < 60 * 60 && Plugin().GetFullScreen() && !Plugin().GetFullScreen()->ended; ++frame) h.Step();
    h.Step(2);
}

// Taps the full-screen ad's close control, then lets its close arrive.
inline void TapClose(testing_support::Harness& h) {
    const engine::Rect close = engine::AdScreenPresenter::LayOut(engine::Screen::GetWidth(), engine::Screen::GetHeight()).close;
    h.Tap(close.center());
    h.Step(2);
}

// A copy of an SDK content root to change, removed with the object.
class ContentCopy {
public:
    explicit ContentCopy(const std::filesystem::path& from = testing_support::FixtureContent("sdk-basic")) : m_Folder("escape-sdk") {
        std::filesystem::copy(from, m_Folder.Path(), std::filesystem::copy_options::recursive);
    }
    const std::filesystem::path& Path() const { return m_Folder.Path(); }
    void Write(const std::filesystem::path& relative, std::string_view contents) const { m_Folder.Write(relative, contents); }
    void Remove(const std::filesystem::path& relative) const { std::filesystem::remove(m_Folder.Path() / relative); }

private:
    testing_support::TempFolder m_Folder;
};

}  // namespace sdk_testing
