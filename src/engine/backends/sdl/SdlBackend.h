#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Backend.h"
#include "engine/core/InputCollector.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class DrawList;
class SdlDrawListRenderer;

struct SdlBackendOptions {
    int width = 540;  // the game's screen, in pixels
    int height = 960;
    // Draw into a surface in memory: no window and no display needed, a fixed frame time.
    bool offscreen = false;
    std::string title = "Escape";
    // Game time per frame on a fixed clock: always offscreen, and in a window with
    // fixedClock (a script playing in it: frames follow each other as fast as they are
    // drawn). Otherwise a window runs on the real clock at about 60 frames a second.
    float fixedFrameTime = 1.0f / 60.0f;
    bool fixedClock = false;
};

// The SDL2 platform: a resizable window showing the game's screen scaled to fit (or an
// offscreen surface), the draw list drawn at the end of each frame, input from the mouse
// (turned into touch finger 0, as on a phone), real touches and keys (Escape is the back
// key), focus and minimise as focus and pause, and closing the window as quit.
// It plays no sound.
class SdlBackend final : public IBackend {
public:
    // nullptr with a diagnostic when SDL cannot give a window (or a surface) and a renderer.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options);
    ~SdlBackend() override;

    float BeginFrame(InputState& input, PlatformEvents& events) override;
    ScreenState GetScreen() const override { return m_Screen; }
    void EndFrame() override;
    bool OpenURL(std::string_view url) override;

    // The list drawn by EndFrame; nothing is drawn while none is set.
    void SetDrawList(const DrawList* list) { m_DrawList = list; }
    bool IsOffscreen() const { return m_Options.offscreen; }
    // Writes the last drawn frame as a PNG; false with a diagnostic on failure.
    bool SaveScreenshot(const std::filesystem::path& file);

    // For scripts playing in the window: events put into the window's own queue, handled
    // at the next frame exactly like the user's. Points are on the game's screen (pixels,
    // origin bottom left); the left button is the one pressed. Nothing happens offscreen.
    void PushMouseButton(Vector2 screen, bool down);
    void PushMouseMotion(Vector2 screen);
    // The window loses the focus and the app goes to the background, as when the user
    // switches to another one.
    void PushEnterBackground();
    void PushQuit();
    // The Escape key pressed and released, as the back key.
    void PushBackKey();

private:
    explicit SdlBackend(const SdlBackendOptions& options);
    bool Init();
    void HandleEvents(PlatformEvents& events);
    int TouchFinger(long long sdlFinger);
    // A point of the game's screen in the window's coordinates, as mouse events carry it.
    void ToWindow(Vector2 screen, int& x, int& y) const;

    SdlBackendOptions m_Options;
    ScreenState m_Screen;
    InputCollector m_Input;
    SDL_Window* m_Window = nullptr;
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlDrawListRenderer> m_Draw;
    const DrawList* m_DrawList = nullptr;
    std::unordered_map<long long, int> m_Fingers;
    unsigned long long m_LastCounter = 0;
    bool m_VideoInit = false;
    bool m_MouseHeld = false;
    bool m_Minimized = false;
    bool m_VSync = false;
    bool m_PushedButtonDown = false;
};

}  // namespace engine
