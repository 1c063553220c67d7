/*
 * Connects the game's frame loop to a browser page. The exported C functions at the end take the
 * page's reports, find the live backend through g_Current and only record them in m_Input and
 * m_Events. BeginFrame passes both on to the game, and EndFrame draws the list last given to
 * SetDrawList. Reports that come while no backend is registered are dropped.
 */
#include "engine/backends/web/WebBackend.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "engine/backends/web/WebGlDrawListRenderer.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

WebBackend* g_Current = nullptr;

}  // namespace

WebBackend::WebBackend(int width, int height, float fixedFrameTime) : m_FixedFrameTime(fixedFrameTime) {
    m_Screen.width = width;
    m_Screen.height = height;
    m_Screen.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    // A phone: touches, and the mouse arrives as finger 0.
    m_Input.SetTouchSupported(true);
    m_Input.SetMousePresent(false);
}

// g_Current is set last, once the renderer has its programs, so page events cannot reach a
// half-made backend. On an early return the unique_ptr destroys what exists, and the destructor
// copes with a context of 0 or no renderer.
std::unique_ptr<WebBackend> WebBackend::Create(int width, int height, float fixedFrameTime) {
    std::unique_ptr<WebBackend> backend(new WebBackend(width, height, fixedFrameTime));
    emscripten_set_canvas_element_size("#screen", width, height);
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.antialias = false;
    attributes.depth = false;
    attributes.stencil = false;
    // Kept after it is shown, so that a picture of the page shows the last frame.
    attributes.preserveDrawingBuffer = true;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#screen", &attributes);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        Log::Error("page: the canvas #screen gives no WebGL context");
        return nullptr;
    }
    backend->m_Context = static_cast<int>(context);
    backend->m_Draw = std::make_unique<WebGlDrawListRenderer>();
    if (!backend->m_Draw->Init()) return nullptr;
    // The clock starts after the setup, so the first frame's time does not include it.
    backend->m_LastTime = emscripten_get_now();
    g_Current = backend.get();
    return backend;
}

// The renderer goes first, because its GL deletes need the context that the next line destroys.
WebBackend::~WebBackend() {
    m_Draw.reset();
    if (m_Context > 0) emscripten_webgl_destroy_context(m_Context);
    if (g_Current == this) g_Current = nullptr;
}

WebBackend* WebBackend::Current() { return g_Current; }

// Moves and releases count only after a press, so a hovering mouse reports nothing and an up that
// follows a cancel is ignored.
void WebBackend::Pointer(int phase, Vector2 screen) {
    switch (phase) {
        case kDown:
            m_Input.PointerDown(0, screen);
            m_PointerHeld = true;
            break;
        case kMove:
            if (m_PointerHeld) m_Input.PointerMove(0, screen);
            break;
        case kUp:
        case kCancel:
            if (m_PointerHeld) m_Input.PointerUp(0, screen, phase == kCancel);
            m_PointerHeld = false;
            break;
        default:
            break;
    }
}

// Only the latest state is kept: hidden and then shown within one frame reaches the game as a
// change to focused and not paused.
void WebBackend::Visibility(bool visible) {
    m_Events.focusChanged = true;
    m_Events.focused = visible;
    m_Events.pauseChanged = true;
    m_Events.paused = !visible;
}

float WebBackend::BeginFrame(InputState& input, PlatformEvents& events) {
    m_Input.BuildFrame(input);
    events = m_Events;
    // Cleared once copied, so that each report reaches the game in one frame only.
    m_Events = {};
    const double now = emscripten_get_now();
    const double seconds = (now - m_LastTime) / 1000.0;
    m_LastTime = now;
    if (m_FixedFrameTime > 0) return m_FixedFrameTime;
    // The clock counts milliseconds: 16 ms gives 0.016, while a tab that slept for 5 seconds gives
    // 0.1 and not one huge step.
    return static_cast<float>(std::clamp(seconds, 0.0, 0.1));
}

void WebBackend::EndFrame() {
    if (m_DrawList) m_Draw->Draw(*m_DrawList);
}

bool WebBackend::OpenURL(std::string_view url) {
    // The copy ends in a zero byte, which UTF8ToString needs and a string_view does not promise.
    const std::string address(url);
    const bool web = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
    if (!web) {
        Log::Warning(Str("OpenURL: only http and https addresses open in the page, not '", address, "'"));
        return false;
    }
    // A tab opened without a way back to this page cannot be told from a blocked one.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, address.c_str());
    return true;
}

}  // namespace engine

// The page's script calls these with what the browser reports.
extern "C" {

// KEEPALIVE keeps the function in the module although no C++ code calls it, and extern "C" keeps
// its name plain for the script.
EMSCRIPTEN_KEEPALIVE void escape_web_pointer(int phase, float x, float y) {
    if (engine::WebBackend* backend = engine::WebBackend::Current()) backend->Pointer(phase, {x, y});
}

EMSCRIPTEN_KEEPALIVE void escape_web_back(int down) {
    if (engine::WebBackend* backend = engine::WebBackend::Current()) backend->Key(engine::KeyCode::Escape, down != 0);
}

EMSCRIPTEN_KEEPALIVE void escape_web_visibility(int visible) {
    if (engine::WebBackend* backend = engine::WebBackend::Current()) backend->Visibility(visible != 0);
}

EMSCRIPTEN_KEEPALIVE void escape_web_quit() {
    if (engine::WebBackend* backend = engine::WebBackend::Current()) backend->Quit();
}
}
