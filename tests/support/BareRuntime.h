#pragma once
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "support/LogCapture.h"

namespace testing_support {

// A runtime with no content, for tests of the engine core that build their objects in
// code. Logs are captured for the life of the fixture. Settings (a persistent data
// folder, the language) may be given.
class BareRuntime {
public:
    explicit BareRuntime(engine::RuntimeSettings settings = {}) : m_Runtime(std::move(settings), m_Backend) {}

    engine::Runtime& Runtime() { return m_Runtime; }
    engine::HeadlessBackend& Backend() { return m_Backend; }
    LogCapture& Logs() { return m_Logs; }
    void Step(int frames = 1) { m_Runtime.RunFrames(frames); }

private:
    LogCapture m_Logs;
    engine::HeadlessBackend m_Backend;
    engine::Runtime m_Runtime;
};

}  // namespace testing_support
