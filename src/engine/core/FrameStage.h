#pragma once

namespace engine {

// The frame's steps that belong to engine modules above the core. Each module registers
// its step with the runtime; Runtime::Frame calls them in its fixed order.
enum class FrameStage {
    Platform,     // after the backend's input, before Start: messages from the platform side
                  // (plug-in answers) and modal platform boxes that take the frame's input
    EventSystem,  // after Start: input module processing, raycasts, pointer events
    Tweens,       // after Update and routines
    Animators,
    Physics,      // trigger overlaps
    Render,       // cameras by sorting layer and order
    Overlay,      // after OnGUI
    Count,
};

class IFrameStep {
public:
    virtual ~IFrameStep() = default;
    virtual void RunFrameStep() = 0;
};

}  // namespace engine
