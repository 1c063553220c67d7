// The window module's entry point: windows and offscreen surfaces of the SDL backend.
#include <memory>
#include <utility>

#include "SdlPlayerBackend.h"
#include "WindowPlatform.h"
#include "engine/backends/sdl/SdlBackend.h"

namespace escape_player {
namespace {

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

    // One surface serves every screenshot of the run (a new one only for another size), so
    // its pictures and glyphs are loaded once.
    bool DrawOffscreen(const engine::DrawList& list, int width, int height, const std::filesystem::path& file) override {
        if (!m_Offscreen || m_Width != width || m_Height != height) {
            m_Offscreen = engine::SdlBackend::Create({width, height, true});
            m_Width = width;
            m_Height = height;
        }
        if (!m_Offscreen) return false;
        m_Offscreen->SetDrawList(&list);
        m_Offscreen->EndFrame();
        m_Offscreen->SetDrawList(nullptr);
        return m_Offscreen->SaveScreenshot(file);
    }

private:
    std::unique_ptr<engine::SdlBackend> m_Offscreen;
    int m_Width = 0;
    int m_Height = 0;
};

}  // namespace
}  // namespace escape_player

// C linkage keeps the name unmangled, so that dlsym finds it as written in WindowModule::Load.
extern "C" escape_player::WindowPlatform* escape_window_platform() {
    // Made on the first call and shared by later ones; the caller must not delete it.
    static escape_player::SdlWindowPlatform platform;
    return &platform;
}
