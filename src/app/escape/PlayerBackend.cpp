/*
 * Chooses between a window and the headless backend. Each obstacle to a window prints the start of
 * a sentence, and the shared code below finishes it according to whether the caller insists on a
 * window. A headless request skips all of this and prints nothing.
 */
#include "PlayerBackend.h"

#include <cstdlib>
#include <ostream>

#include "HeadlessPlayerBackend.h"
#include "WindowPlatform.h"

namespace escape_player {
namespace {

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name); value && *value) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<PlayerBackend> PlayerBackend::Open(const BackendRequest& request, std::ostream& out, WindowModule& windows) {
    if (request.screen != ScreenChoice::Headless) {
        if (!HasDisplay()) {
            out << "escape: no display (DISPLAY and WAYLAND_DISPLAY are unset)";
        } else if (WindowPlatform* platform = windows.Platform(); !platform) {
            out << "escape: no window: " << windows.Error();
        } else if (auto window = platform->OpenWindow(request)) {
            return window;
        } else {
            out << "escape: no window could be opened";
        }
        if (request.screen == ScreenChoice::Window) {
            out << "; --window cannot be honoured\n";
            return nullptr;
        }
        out << "; running without a window\n";
    }
    // The headless backend keeps a reference to the window module for its screenshots, so the
    // module must outlive it.
    return std::make_unique<HeadlessPlayerBackend>(request.width, request.height, windows);
}

}  // namespace escape_player
