/*
 * Runs a whole headless engine for a test: the constructor creates it, installs the system's
 * layers and only then boots the first scene, and the other methods move it on by frames. Touches
 * are handed to the backend, and a frame must run for the game to see them, so Tap and Drag step
 * after each one.
 */
#include "support/Harness.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/drive/ScreenPoint.h"
#include "engine/drive/TargetLookup.h"

namespace testing_support {

// m_Options is declared last and so initialised last; options is still whole when the backend
// reads its size.
Harness::Harness(HarnessOptions options)
    : m_Data("escape-data"), m_Backend(options.width, options.height, options.frameTime), m_Options(std::move(options)) {
    engine::EngineOptions engineOptions;
    engineOptions.contentRoot = m_Options.content;
    engineOptions.persistentDataPath = DataPath();
    engineOptions.language = m_Options.language;
    engineOptions.platform = m_Options.platform;
    m_Engine = engine::Engine::Create(engineOptions, m_Backend);
    if (!m_Engine) throw std::runtime_error("the engine could not start on " + m_Options.content.string());
    m_Driver = std::make_unique<engine::drive::Driver>(m_Engine->GetRuntime(), m_Pointer);
    if (m_Options.install) m_Options.install(*m_Engine);
    if (m_Options.boot) Boot(m_Options.scene);
}

Harness::~Harness() { m_Engine.reset(); }

bool Harness::Boot(const std::string& scene) { return m_Engine->GetRuntime().Boot(scene); }

void Harness::Step(int frames) { m_Engine->GetRuntime().RunFrames(frames); }

void Harness::StepSeconds(float seconds) {
    // The microsecond taken off absorbs rounding in the summed frame times, so 0.5 s at 1/60 s
    // takes 30 frames and not 31.
    const double until = engine::Time::GetTime() + seconds - 1e-6;
    while (engine::Time::GetTime() < until) {
        if (!m_Engine->GetRuntime().Frame()) return;
    }
}

engine::GameObject* Harness::Find(std::string_view path) const { return engine::GameObject::Find(path); }

engine::Vector2 Harness::ScreenPointOf(std::string_view path) const {
    const auto object = engine::drive::FindTarget(path);
    if (!object) {
        // Marks the test as failed but lets it go on; the caller gets a point off the screen.
        ADD_FAILURE() << object.Message();
        return {-1, -1};
    }
    const auto point = engine::drive::ScreenPointOf(**object);
    if (!point) {
        ADD_FAILURE() << point.Message();
        return {-1, -1};
    }
    return *point;
}

void Harness::Tap(engine::Vector2 screen, int finger) {
    TouchDown(screen, finger);
    Step();
    TouchUp(screen, finger);
    Step();
}

void Harness::Drag(engine::Vector2 from, engine::Vector2 to, int steps, int finger) {
    TouchDown(from, finger);
    Step();
    // Starts at 1, so the first move already leaves `from` and the last lands on `to`: ten steps
    // go from 0.1 to 1.0 of the way.
    for (int i = 1; i <= steps; ++i) {
        TouchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), finger);
        Step();
    }
    TouchUp(to, finger);
    Step();
}

}  // namespace testing_support
