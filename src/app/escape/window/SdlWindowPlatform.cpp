// The window module's entry point: windows and offscreen surfaces of the SDL backend.
#include <memory>
#include <utility>

#include "SdlPlayerBackend.h"
#include "WindowPlatform.h"
#include "engine/backends/sdl/SdlBackend.h"

namespace escape_player {
namespace {

// Keeps no state of its own: each call creates a separate SDL backend, which either passes to the
// new player backend or ends with the call.
class SdlWindowPlatform final : public WindowPlatform {
public:
    std::unique_ptr<PlayerBackend> OpenWindow(const BackendRequest& request) override {
        engine::SdlBackendOptions options;
        options.width = request.width;
        options.height = request.height;
        options.fixedClock = request.scripted;
        auto window = engine::SdlBackend::Create(options);
        // Create gives null on failure, and SdlPlayerBackend needs a real window, so the failure
        // is passed on here.
        if (!window) return nullptr;
        return std::make_unique<SdlPlayerBackend>(std::move(window));
    }

    bool DrawOffscreen(const engine::DrawList& list, int width, int height, const std::filesystem::path& file) override {
        auto surface = engine::SdlBackend::Create({width, height, true});
        if (!surface) return false;
        // The order matters: the frame is ended with the list in place, and the picture is saved
        // from that finished frame. The surface gets only the list's address, but it is gone
        // before the caller's list can be.
        surface->SetDrawList(&list);
        surface->EndFrame();
        return surface->SaveScreenshot(file);
    }
};

}  // namespace
}  // namespace escape_player

// C linkage keeps the name unmangled, so that dlsym finds it as written in WindowModule::Load.
extern "C" escape_player::WindowPlatform* escape_window_platform() {
    // Made on the first call and shared by later ones; the caller must not delete it.
    static escape_player::SdlWindowPlatform platform;
    return &platform;
}
