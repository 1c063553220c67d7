#pragma once
#include <string>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/InputCollector.h"

namespace engine {

// A backend without window or sound device: a fixed frame time, so runs are exact and
// repeatable, and input that a test or a script feeds in. Input given between two frames
// is seen by the next frame. By default it behaves like a phone (touch, no mouse).
class HeadlessBackend : public IBackend {
public:
    explicit HeadlessBackend(int width = 540, int height = 960, float frameTime = 1.0f / 60.0f);

    float BeginFrame(InputState& input, PlatformEvents& events) override;
    ScreenState GetScreen() const override { return m_Screen; }
    bool OpenURL(std::string_view url) override;

    void SetFrameTime(float seconds) { m_FrameTime = seconds; }
    float GetFrameTime() const { return m_FrameTime; }
    void SetScreenSize(int width, int height);
    void SetSafeArea(Rect area) { m_Screen.safeArea = area; }
    // A touch device (touch, no mouse) or a desktop (mouse, no touch).
    void SetTouchDevice(bool touch);
    // A mouse attached or not, whether or not the device has touch.
    void SetMousePresent(bool present) { m_Input.SetMousePresent(present); }

    void TouchDown(int fingerId, Vector2 position) { m_Input.PointerDown(fingerId, position); }
    void TouchMove(int fingerId, Vector2 position) { m_Input.PointerMove(fingerId, position); }
    void TouchUp(int fingerId, Vector2 position) { m_Input.PointerUp(fingerId, position); }
    void TouchCancel(int fingerId, Vector2 position) { m_Input.PointerUp(fingerId, position, true); }
    void MouseMove(Vector2 position) { m_Input.MouseMove(position); }
    void MouseButton(int button, bool down) { m_Input.MouseButton(button, down); }
    void MouseScroll(Vector2 delta) { m_Input.MouseScroll(delta); }
    void Key(KeyCode key, bool down) { m_Input.Key(key, down); }
    // Down in the next frame, up in the one after.
    void PressKey(KeyCode key);

    void Pause(bool paused);
    void Focus(bool focused);
    void Quit() { m_Events.quit = true; }

    const std::vector<std::string>& GetOpenedURLs() const { return m_OpenedURLs; }

private:
    InputCollector m_Input;
    PlatformEvents m_Events;
    ScreenState m_Screen;
    std::vector<std::string> m_OpenedURLs;
    float m_FrameTime;
};

}  // namespace engine
