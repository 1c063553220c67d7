#include "PlayerBackend.h"

#include <cstdlib>
#include <ostream>

#include "HeadlessPlayerBackend.h"
#if ESCAPE_WITH_SDL
#include "SdlPlayerBackend.h"
#endif

namespace escape_player {
namespace {

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name); value && *value) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<PlayerBackend> PlayerBackend::Open(const BackendRequest& request, std::ostream& out) {
    if (request.screen != ScreenChoice::Headless) {
#if ESCAPE_WITH_SDL
        if (!HasDisplay()) {
            out << "escape: no display (DISPLAY and WAYLAND_DISPLAY are unset)";
        } else if (auto window = SdlPlayerBackend::OpenWindow(request)) {
            return window;
        } else {
            out << "escape: no window could be opened";
        }
#else
        out << "escape: built without SDL, so there is no window";
#endif
        if (request.screen == ScreenChoice::Window) {
            out << "; --window cannot be honoured\n";
            return nullptr;
        }
        out << "; running without a window\n";
    }
    return std::make_unique<HeadlessPlayerBackend>(request.width, request.height);
}

}  // namespace escape_player
