/*
 * Slips a recorder between a platform backend and the game without either noticing. The game is
 * given the inner Device as its engine backend, and that is where input is observed; the remaining
 * calls pass straight through. The wrapped backend and the recorder are held by reference and must
 * outlive this object.
 */
#pragma once
#include "PlayerBackend.h"
#include "SessionRecorder.h"
#include "engine/core/Backend.h"

namespace escape_player {

// A player backend that hands every frame's input, as the game is about to get it, to a
// SessionRecorder; everything else is the wrapped backend's.
class RecordingBackend final : public PlayerBackend {
public:
    // The inner engine backend is fetched once, here, and the Device keeps that reference for its
    // whole life.
    RecordingBackend(PlayerBackend& inner, SessionRecorder& recorder) : m_Inner(inner), m_Device(inner.Get(), recorder) {}

    engine::IBackend& Get() override { return m_Device; }
    const char* Mode() const override { return m_Inner.Mode(); }
    void Attach(engine::Engine& engine) override { m_Inner.Attach(engine); }
    void Detach() override { m_Inner.Detach(); }
    bool SaveScreenshot(const std::filesystem::path& file) override { return m_Inner.SaveScreenshot(file); }
    engine::drive::IPointerInput& Pointer() override { return m_Inner.Pointer(); }
    void SendToBackground() override { m_Inner.SendToBackground(); }
    void RequestQuit() override { m_Inner.RequestQuit(); }
    void PressBack() override { m_Inner.PressBack(); }

private:
    class Device final : public engine::IBackend {
    public:
        Device(engine::IBackend& inner, SessionRecorder& recorder) : m_Inner(inner), m_Recorder(recorder) {}
        float BeginFrame(engine::InputState& input, engine::PlatformEvents& events) override {
            // The inner backend has to fill `input` before the recorder looks at it. Observing
            // before returning lets a press be matched to the scene as it stood before the game
            // reacts to it.
            const float seconds = m_Inner.BeginFrame(input, events);
            m_Recorder.Observe(input, seconds);
            return seconds;
        }
        engine::ScreenState GetScreen() const override { return m_Inner.GetScreen(); }
        void EndFrame() override { m_Inner.EndFrame(); }
        bool OpenURL(std::string_view url) override { return m_Inner.OpenURL(url); }

    private:
        engine::IBackend& m_Inner;
        SessionRecorder& m_Recorder;
    };

    PlayerBackend& m_Inner;
    Device m_Device;
};

}  // namespace escape_player
