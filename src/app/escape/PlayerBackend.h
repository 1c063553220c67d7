#pragma once
#include <filesystem>
#include <iosfwd>
#include <memory>

#include "WindowModule.h"

namespace engine {
class Engine;
class IBackend;
}  // namespace engine

namespace engine::drive {
class IPointerInput;
}

namespace escape_player {

enum class ScreenChoice {
    Auto,      // a window when there is a display, else headless
    Headless,  // never a window
    Window,    // a window or nothing
};

struct BackendRequest {
    ScreenChoice screen = ScreenChoice::Auto;
    int width = 540;
    int height = 960;
    // Played by a script: a window keeps a fixed clock and does not wait for the display.
    bool scripted = false;
};

// The platform the player runs the game on: a window, or headless. Besides the engine's
// backend it gives what driving the game needs: a finger whose touches arrive through
// the platform's own input, the app going to the background or quitting, and pictures
// of the screen (drawn offscreen when there is no window). Engines come and go on it:
// each is attached after it is made and detached before it goes.
class PlayerBackend {
public:
    // The backend asked for, printing why when it falls back; nullptr (with the reason
    // printed) when a window is required and cannot be had. The window module is loaded
    // only when there is a display to open a window on, or for a headless screenshot.
    static std::unique_ptr<PlayerBackend> Open(const BackendRequest& request, std::ostream& out,
                                               WindowModule& windows = WindowModule::Default());
    virtual ~PlayerBackend() = default;

    virtual engine::IBackend& Get() = 0;
    // "window" or "headless".
    virtual const char* Mode() const = 0;
    // What a window draws, and its sound device.
    virtual void Attach(engine::Engine& engine) = 0;
    virtual void Detach() = 0;
    // A PNG of the last frame; false with a diagnostic when it cannot be written.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;

    // Finger 0.
    virtual engine::drive::IPointerInput& Pointer() = 0;
    // Seen by the next frame: the app loses the focus and goes to the background.
    virtual void SendToBackground() = 0;
    // Seen by the next frame: the app is told to quit.
    virtual void RequestQuit() = 0;
    // Seen by the next frame: the back key is pressed and released.
    virtual void PressBack() = 0;
};

}  // namespace escape_player
