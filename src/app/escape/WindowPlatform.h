#pragma once
#include <filesystem>
#include <memory>

#include "PlayerBackend.h"

namespace engine {
class DrawList;
}

namespace escape_player {

// What the window module gives the player (WindowModule loads it): a window with its
// sound device, and frames drawn offscreen into pictures.
class WindowPlatform {
public:
    virtual ~WindowPlatform() = default;
    // nullptr with a diagnostic when no window can be opened.
    virtual std::unique_ptr<PlayerBackend> OpenWindow(const BackendRequest& request) = 0;
    // Draws a draw list on an offscreen surface of that size and writes it as a PNG;
    // false with a diagnostic on failure.
    virtual bool DrawOffscreen(const engine::DrawList& list, int width, int height, const std::filesystem::path& file) = 0;
};

}  // namespace escape_player

// The window module's one entry point, looked up by this name once the module is loaded.
extern "C" escape_player::WindowPlatform* escape_window_platform();
