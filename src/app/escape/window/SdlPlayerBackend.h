#pragma once
#include <memory>

#include "PlayerBackend.h"
#include "engine/drive/PointerInput.h"

namespace engine {
class SdlBackend;
}

namespace escape_player {

// The game in an SDL window with its sound device (silence, with one warning, when there
// is none). A driver's finger is the window's own mouse: its events go into the window's
// queue and take the path the user's do.
class SdlPlayerBackend final : public PlayerBackend {
public:
    explicit SdlPlayerBackend(std::unique_ptr<engine::SdlBackend> window);
    ~SdlPlayerBackend() override;

    engine::IBackend& Get() override;
    const char* Mode() const override { return "window"; }
    void Attach(engine::Engine& engine) override;
    void Detach() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    engine::drive::IPointerInput& Pointer() override { return m_Mouse; }
    void SendToBackground() override;
    void RequestQuit() override;
    void PressBack() override;

private:
    class Mouse final : public engine::drive::IPointerInput {
    public:
        explicit Mouse(engine::SdlBackend& window) : m_Window(window) {}
        void Press(engine::Vector2 screen) override;
        void Move(engine::Vector2 screen) override;
        void Release(engine::Vector2 screen) override;

    private:
        engine::SdlBackend& m_Window;
    };

    std::unique_ptr<engine::SdlBackend> m_Window;
    Mouse m_Mouse;
    // Once a run found no sound device, later runs do not look again (nor warn again).
    bool m_Silent = false;
};

}  // namespace escape_player
