/*
 * Joins an SDL window to the engine of the current run. Attach lends the window the engine's draw
 * list and gives the sound module a mixer, Detach takes the draw list back, and the remaining
 * calls are forwarded to the window.
 */
#include "SdlPlayerBackend.h"

#include "engine/Engine.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdlaudio/SdlAudioMixer.h"
#include "engine/render/RenderSystem.h"
#include "engine/sound/SoundModule.h"

namespace escape_player {

// m_Window must not be null and must stay declared before m_Mouse, which binds to the window it
// holds.
SdlPlayerBackend::SdlPlayerBackend(std::unique_ptr<engine::SdlBackend> window) : m_Window(std::move(window)), m_Mouse(*m_Window) {}

// Defined here because the header only forward-declares SdlBackend.
SdlPlayerBackend::~SdlPlayerBackend() = default;

engine::IBackend& SdlPlayerBackend::Get() { return *m_Window; }

void SdlPlayerBackend::Attach(engine::Engine& engine) {
    if (auto* render = engine.GetModule<engine::RenderSystem>()) m_Window->SetDrawList(&render->GetDrawList());
    auto* sound = engine::SoundModule::Find();
    if (!sound || m_Silent) return;
    if (auto mixer = engine::CreateSdlAudioMixer()) sound->SetMixer(std::move(mixer));
    else m_Silent = true;
}

void SdlPlayerBackend::Detach() { m_Window->SetDrawList(nullptr); }

bool SdlPlayerBackend::SaveScreenshot(const std::filesystem::path& file) { return m_Window->SaveScreenshot(file); }

void SdlPlayerBackend::SendToBackground() { m_Window->PushEnterBackground(); }

void SdlPlayerBackend::RequestQuit() { m_Window->PushQuit(); }

void SdlPlayerBackend::PressBack() { m_Window->PushBackKey(); }

// The motion goes first, so the pointer is already at `screen` when the button event arrives.
void SdlPlayerBackend::Mouse::Press(engine::Vector2 screen) {
    m_Window.PushMouseMotion(screen);
    m_Window.PushMouseButton(screen, true);
}

void SdlPlayerBackend::Mouse::Move(engine::Vector2 screen) { m_Window.PushMouseMotion(screen); }

void SdlPlayerBackend::Mouse::Release(engine::Vector2 screen) {
    m_Window.PushMouseMotion(screen);
    m_Window.PushMouseButton(screen, false);
}

}  // namespace escape_player
