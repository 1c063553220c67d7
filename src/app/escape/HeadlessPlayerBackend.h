#pragma once
#include "PlayerBackend.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/drive/PointerInput.h"

namespace engine {
class DrawList;
}

namespace escape_player {

// The game without a window or sound device, on a fixed clock; screenshots draw the last
// frame's draw list offscreen through the window module, loaded for the first of them.
class HeadlessPlayerBackend final : public PlayerBackend {
public:
    HeadlessPlayerBackend(int width, int height, WindowModule& offscreen)
        : m_Backend(width, height), m_Pointer(m_Backend), m_Offscreen(offscreen) {}

    engine::IBackend& Get() override { return m_Backend; }
    const char* Mode() const override { return "headless"; }
    void Attach(engine::Engine& engine) override;
    void Detach() override { m_DrawList = nullptr; }
    bool SaveScreenshot(const std::filesystem::path& file) override;
    engine::drive::IPointerInput& Pointer() override { return m_Pointer; }
    void SendToBackground() override;
    void RequestQuit() override { m_Backend.Quit(); }
    void PressBack() override { m_Backend.PressKey(engine::KeyCode::Escape); }
    // The device itself, for what the player's interface does not do: coming back from
    // the background.
    engine::HeadlessBackend& Device() { return m_Backend; }

private:
    engine::HeadlessBackend m_Backend;
    engine::drive::HeadlessPointer m_Pointer;
    WindowModule& m_Offscreen;
    const engine::DrawList* m_DrawList = nullptr;
};

}  // namespace escape_player
