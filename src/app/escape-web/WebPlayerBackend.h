#pragma once
#include <memory>

#include "PlayerBackend.h"
#include "engine/backends/web/WebBackend.h"
#include "engine/drive/PointerInput.h"

namespace escape_player {

// The player in a page: the engine's web backend, with finger 0 for scripts (their
// touches go through the page's own input path) and pictures of the canvas.
class WebPlayerBackend final : public PlayerBackend {
public:
    // With `sound`, the game plays through the page's WebAudio; else in silence.
    WebPlayerBackend(std::unique_ptr<engine::WebBackend> backend, bool sound)
        : m_Backend(std::move(backend)), m_Pointer(*m_Backend), m_Sound(sound) {}

    engine::IBackend& Get() override { return *m_Backend; }
    const char* Mode() const override { return "page"; }
    void Attach(engine::Engine& engine) override;
    void Detach() override { m_Backend->SetDrawList(nullptr); }
    // The canvas as it was last drawn, as a PNG in the page's file system.
    bool SaveScreenshot(const std::filesystem::path& file) override;
    engine::drive::IPointerInput& Pointer() override { return m_Pointer; }
    void SendToBackground() override { m_Backend->Visibility(false); }
    void RequestQuit() override { m_Backend->Quit(); }
    // Down in the next frame, up in the one after, as the page's Escape key.
    void PressBack() override {
        m_Backend->Key(engine::KeyCode::Escape, true);
        m_Backend->Key(engine::KeyCode::Escape, false);
    }

    engine::WebBackend& Web() { return *m_Backend; }

private:
    class Finger final : public engine::drive::IPointerInput {
    public:
        explicit Finger(engine::WebBackend& backend) : m_Backend(backend) {}
        void Press(engine::Vector2 screen) override { m_Backend.Pointer(engine::WebBackend::kDown, screen); }
        void Move(engine::Vector2 screen) override { m_Backend.Pointer(engine::WebBackend::kMove, screen); }
        void Release(engine::Vector2 screen) override { m_Backend.Pointer(engine::WebBackend::kUp, screen); }

    private:
        engine::WebBackend& m_Backend;
    };

    std::unique_ptr<engine::WebBackend> m_Backend;
    Finger m_Pointer;
    bool m_Sound;
};

}  // namespace escape_player
