#pragma once
#include <memory>
#include <string>

#include "engine/core/Backend.h"
#include "engine/core/InputCollector.h"

namespace engine {

class DrawList;
class WebGlDrawListRenderer;

// The page as a platform: the game's screen is the canvas "#screen" (its pixels are the
// phone's, the page scales it to fit the window), drawn with WebGL at the end of each
// frame. The page's script hands in what the browser reports (escape-web.js): the primary
// pointer as finger 0 (mouse, pen or touch), the Escape key and the browser's back button
// as the back key, the page hidden or shown as the app going to the background and coming
// back (pause and focus), and the page being left as quit. One page has one backend.
// Time is the real clock, or a fixed frame time for a script.
class WebBackend final : public IBackend {
public:
    // nullptr with a diagnostic when the canvas gives no WebGL context.
    static std::unique_ptr<WebBackend> Create(int width, int height, float fixedFrameTime);
    ~WebBackend() override;
    // The backend the page's events go to; nullptr when none is made.
    static WebBackend* Current();

    float BeginFrame(InputState& input, PlatformEvents& events) override;
    ScreenState GetScreen() const override { return m_Screen; }
    void EndFrame() override;
    // Opens http and https addresses in a new tab, without access to this page.
    bool OpenURL(std::string_view url) override;

    void SetDrawList(const DrawList* list) { m_DrawList = list; }

    // From the page (and from scripts, which play through the same input).
    void Pointer(int phase, Vector2 screen);
    void Key(KeyCode key, bool down) { m_Input.Key(key, down); }
    void Visibility(bool visible);
    void Quit() { m_Events.quit = true; }

    enum PointerPhase { kDown = 0, kMove = 1, kUp = 2, kCancel = 3 };

private:
    WebBackend(int width, int height, float fixedFrameTime);

    ScreenState m_Screen;
    InputCollector m_Input;
    PlatformEvents m_Events;
    std::unique_ptr<WebGlDrawListRenderer> m_Draw;
    const DrawList* m_DrawList = nullptr;
    int m_Context = 0;
    double m_LastTime = 0;
    float m_FixedFrameTime = 0;  // 0: the real clock
    bool m_PointerHeld = false;
};

}  // namespace engine
