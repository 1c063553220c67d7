#include "HeadlessPlayerBackend.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#if ESCAPE_WITH_SDL
#include "SdlPlayerBackend.h"
#endif

namespace escape_player {

void HeadlessPlayerBackend::Attach(engine::Engine& engine) {
    const auto* render = engine.GetModule<engine::RenderSystem>();
    m_DrawList = render ? &render->GetDrawList() : nullptr;
}

bool HeadlessPlayerBackend::SaveScreenshot(const std::filesystem::path& file) {
    if (!m_DrawList) {
        engine::Log::Error("player: no frame has been drawn to take a screenshot of");
        return false;
    }
#if ESCAPE_WITH_SDL
    const engine::ScreenState screen = m_Backend.GetScreen();
    return SdlPlayerBackend::DrawOffscreen(*m_DrawList, screen.width, screen.height, file);
#else
    engine::Log::Error(engine::Str("player: built without SDL; ", file.string(), " cannot be drawn"));
    return false;
#endif
}

void HeadlessPlayerBackend::SendToBackground() {
    m_Backend.Focus(false);
    m_Backend.Pause(true);
}

}  // namespace escape_player
