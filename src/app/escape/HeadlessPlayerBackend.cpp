/*
 * Runs the game without a window and remembers where the attached engine keeps its draw list. The
 * list belongs to the engine, so the pointer is valid only between Attach and Detach.
 * SaveScreenshot hands it to the window platform, at the headless screen's current size.
 */
#include "HeadlessPlayerBackend.h"

#include "WindowPlatform.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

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
    // Asked for only here, so a run without screenshots does not need the window module.
    WindowPlatform* platform = m_Offscreen.Platform();
    if (!platform) {
        engine::Log::Error(engine::Str("player: ", file.string(), " cannot be drawn offscreen: ", m_Offscreen.Error()));
        return false;
    }
    const engine::ScreenState screen = m_Backend.GetScreen();
    return platform->DrawOffscreen(*m_DrawList, screen.width, screen.height, file);
}

void HeadlessPlayerBackend::SendToBackground() {
    m_Backend.Focus(false);
    m_Backend.Pause(true);
}

}  // namespace escape_player
