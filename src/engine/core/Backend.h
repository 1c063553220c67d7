#pragma once
#include <string_view>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"

namespace engine {

// Application events a backend reports between frames.
struct PlatformEvents {
    bool pauseChanged = false;
    bool paused = false;
    bool focusChanged = false;
    bool focused = true;
    bool quit = false;
};

// What a platform provides to the runtime: each frame's input and duration, the screen,
// presenting a finished frame, and opening URLs.
class IBackend {
public:
    virtual ~IBackend() = default;
    // Fills this frame's input (edges already computed) and application events and
    // returns the frame's duration in seconds.
    virtual float BeginFrame(InputState& input, PlatformEvents& events) = 0;
    virtual ScreenState GetScreen() const = 0;
    // Called after the frame has been rendered into the draw list.
    virtual void EndFrame() {}
    virtual bool OpenURL(std::string_view url) = 0;
};

}  // namespace engine
