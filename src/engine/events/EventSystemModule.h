#pragma once
#include "engine/EngineModule.h"
#include "engine/core/FrameStage.h"

namespace engine {

class Runtime;

// The event-system step of the frame: ticks the current EventSystem, if any.
class EventSystemModule final : public EngineModule, public IFrameStep {
public:
    explicit EventSystemModule(Runtime& runtime);
    ~EventSystemModule() override;
    void RunFrameStep() override;

private:
    Runtime& m_Runtime;
};

}  // namespace engine
