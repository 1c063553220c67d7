#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/drive/Driver.h"
#include "engine/drive/PointerInput.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace testing_support {

struct HarnessOptions {
    std::filesystem::path content{};  // content root; a TempFolder's path works too
    std::string scene{};              // first scene; empty: the first of the build list
    std::filesystem::path data{};     // persistent folder, kept; empty: a fresh one, removed afterwards
    bool boot = true;               // load the first scene in the constructor
    int width = 540;
    int height = 960;
    float frameTime = 1.0f / 60.0f;
    engine::SystemLanguage language = engine::SystemLanguage::English;
    engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer;
    // Installs the system's layers on the engine before it boots (for example the
    // framework's install function).
    std::function<void(engine::Engine&)> install{};
};

// Boots the engine headless on a content root and a fresh persistent folder, with the
// logs captured. Tests step frames, feed input at screen points or at objects, and read
// what the game did.
class Harness {
public:
    explicit Harness(HarnessOptions options);
    ~Harness();

    engine::Engine& Engine() { return *m_Engine; }
    engine::Runtime& Runtime() { return m_Engine->GetRuntime(); }
    engine::HeadlessBackend& Backend() { return m_Backend; }
    LogCapture& Logs() { return m_Logs; }
    const std::filesystem::path& DataPath() const { return m_Options.data.empty() ? m_Data.Path() : m_Options.data; }

    bool Boot(const std::string& scene = {});
    void Step(int frames = 1);
    // Runs frames until at least `seconds` of game time have passed.
    void StepSeconds(float seconds);

    // Finds an active object by name or by path ("Root/Child").
    engine::GameObject* Find(std::string_view path) const;

    void TouchDown(engine::Vector2 screen, int finger = 0) { m_Backend.TouchDown(finger, screen); }
    void TouchMove(engine::Vector2 screen, int finger = 0) { m_Backend.TouchMove(finger, screen); }
    void TouchUp(engine::Vector2 screen, int finger = 0) { m_Backend.TouchUp(finger, screen); }
    // The platform takes the touch away (an incoming call, say): it ends as cancelled.
    void TouchCancel(engine::Vector2 screen, int finger = 0) { m_Backend.TouchCancel(finger, screen); }
    // Press, one frame, release, one frame.
    void Tap(engine::Vector2 screen, int finger = 0);
    // Press at `from`, move in `steps` frames to `to`, release there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 10, int finger = 0);

    // Where an object is on the screen (engine::drive::ScreenPointOf), whether or not a
    // tap there would reach it. Fails the test when the object is not found.
    engine::Vector2 ScreenPointOf(std::string_view path) const;
    // Taps at the object's point whatever lies on top there (tests of what a covered
    // object lets through); Drive().Tap refuses a covered target instead.
    void TapObject(std::string_view path, int finger = 0) { Tap(ScreenPointOf(path), finger); }

    // Plays the game as a player would, with finger 0: a hidden, covered or off-screen
    // target is a failure returned, and nothing is pressed.
    engine::drive::Driver& Drive() { return *m_Driver; }

private:
    LogCapture m_Logs;
    TempFolder m_Data;
    engine::HeadlessBackend m_Backend;
    std::unique_ptr<engine::Engine> m_Engine;
    engine::drive::HeadlessPointer m_Pointer{m_Backend};
    std::unique_ptr<engine::drive::Driver> m_Driver;
    HarnessOptions m_Options;
};

}  // namespace testing_support
