/*
 * Runs the engine on SDL, either in a window or, offscreen, on a memory surface with a software
 * renderer. Create hands out a backend only when Init has made a renderer. BeginFrame drains SDL's
 * events into m_Input and the platform events, builds the frame's input and returns the frame
 * time; EndFrame then draws the list, presents it and paces the loop. The Push methods queue
 * made-up SDL events, which reach the game through HandleEvents as real ones do. Game positions
 * count y upwards from the bottom and SDL's downwards, so positions are flipped on the way in and
 * back again on the way out.
 */
#include "engine/backends/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/backends/sdl/SdlDrawListRenderer.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Letters, digits and function keys are mapped by offset, so KeyCode must keep each of these runs
// consecutive and in SDL's order: SDLK_d is 3 after SDLK_a and becomes KeyCode::A + 3. Keys
// without a match give None, which HandleEvents drops.
KeyCode MapKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

}  // namespace

SdlBackend::SdlBackend(const SdlBackendOptions& options) : m_Options(options) {
    m_Screen.width = options.width;
    m_Screen.height = options.height;
    m_Screen.safeArea = {0, 0, static_cast<float>(options.width), static_cast<float>(options.height)};
    // A phone: touches, and the mouse arrives as finger 0.
    m_Input.SetTouchSupported(true);
    m_Input.SetMousePresent(false);
}

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend(options));
    // A failed Init may leave some handles made; the destructor, run as the pointer goes out of
    // scope, releases just those that exist.
    if (!backend->Init()) return nullptr;
    return backend;
}

bool SdlBackend::Init() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(Str("player: SDL_ttf cannot start: ", TTF_GetError()));
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    if (m_Options.offscreen) {
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, m_Options.width, m_Options.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (m_Surface) m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
        if (!m_Renderer) {
            Log::Error(Str("player: no offscreen surface: ", SDL_GetError()));
            return false;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Info(Str("player: no video: ", SDL_GetError()));
            return false;
        }
        // Set before the window is made, so the destructor shuts the subsystem down even when a
        // later step fails. It stays false offscreen, where HandleEvents then returns at once.
        m_VideoInit = true;
        // Both translations are off because HandleEvents feeds mouse and touch itself; otherwise
        // one press could arrive twice, as finger 0 and as a real finger.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        m_Window = SDL_CreateWindow(m_Options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_Options.width,
                                    m_Options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!m_Window) {
            Log::Info(Str("player: no window: ", SDL_GetError()));
            return false;
        }
        // On a fixed clock nothing waits for the display.
        const Uint32 vsync = m_Options.fixedClock ? 0 : SDL_RENDERER_PRESENTVSYNC;
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | vsync);
        // Decided before the software fallback below: only the first renderer was asked for
        // vertical sync, so with the fallback this stays false and EndFrame does the pacing.
        m_VSync = m_Renderer != nullptr && vsync != 0;
        if (!m_Renderer) m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
        if (!m_Renderer) {
            Log::Info(Str("player: no renderer: ", SDL_GetError()));
            return false;
        }
    }
    // The game always sees its own screen size; the window scales it to fit.
    SDL_RenderSetLogicalSize(m_Renderer, m_Options.width, m_Options.height);
    m_Draw = std::make_unique<SdlDrawListRenderer>(m_Renderer);
    // The first frame's time is measured from here, so the set-up above does not count towards it.
    m_LastCounter = SDL_GetPerformanceCounter();
    return true;
}

SdlBackend::~SdlBackend() {
    // Released in reverse order of creation: the draw list renderer uses m_Renderer, which in turn
    // draws to the surface or window.
    m_Draw.reset();
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    if (m_Surface) SDL_FreeSurface(m_Surface);
    if (m_Window) SDL_DestroyWindow(m_Window);
    if (m_VideoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlBackend::TouchFinger(long long sdlFinger) {
    // Finger 0 is the mouse; real fingers count from 1.
    auto it = m_Fingers.find(sdlFinger);
    if (it != m_Fingers.end()) return it->second;
    // Takes the lowest free number. With fingers 1 and 2 down, lifting the first frees 1, and the
    // next new touch gets 1 again while the other finger keeps 2.
    int id = 1;
    while (std::any_of(m_Fingers.begin(), m_Fingers.end(), [id](const auto& f) { return f.second == id; })) ++id;
    m_Fingers.emplace(sdlFinger, id);
    return id;
}

void SdlBackend::HandleEvents(PlatformEvents& events) {
    if (!m_VideoInit) return;
    const auto height = static_cast<float>(m_Options.height);
    const auto width = static_cast<float>(m_Options.width);
    SDL_Event event;
    // Empties the whole queue each frame. When focus or pause changes several times in between,
    // the last change is the one reported.
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                events.quit = true;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        events.focusChanged = true, events.focused = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        events.focusChanged = true, events.focused = false;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        m_Minimized = true;
                        events.pauseChanged = true, events.paused = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        // A window can also be restored from being maximized; only a return from
                        // minimized ends a pause.
                        if (m_Minimized) events.pauseChanged = true, events.paused = false;
                        m_Minimized = false;
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        events.quit = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEMOTION: {
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                // SDL reports mouse positions in the logical size, so only y needs turning over:
                // at a height of 960, SDL's y of 100 becomes 860.
                const Vector2 p{static_cast<float>(event.motion.x), height - static_cast<float>(event.motion.y)};
                m_Input.MouseMove(p);
                // The mouse position is always passed on, but finger 0 moves only while the left
                // button holds it down.
                if (m_MouseHeld) m_Input.PointerMove(0, p);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                const Vector2 p{static_cast<float>(event.button.x), height - static_cast<float>(event.button.y)};
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                // Every button other than left and right counts as 2, so the middle and side
                // buttons are not told apart.
                const int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                m_Input.MouseMove(p);
                m_Input.MouseButton(button, down);
                if (button == 0) {
                    if (down) m_Input.PointerDown(0, p);
                    else m_Input.PointerUp(0, p);
                    m_MouseHeld = down;
                }
                break;
            }
            case SDL_MOUSEWHEEL:
                if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                    m_Input.MouseScroll({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Touch positions are fractions of the screen: on 540 x 960, (0.5, 0.25) becomes
                // (270, 720).
                const Vector2 p{event.tfinger.x * width, (1 - event.tfinger.y) * height};
                const int finger = TouchFinger(static_cast<long long>(event.tfinger.fingerId));
                if (event.type == SDL_FINGERDOWN) m_Input.PointerDown(finger, p);
                else if (event.type == SDL_FINGERMOTION) m_Input.PointerMove(finger, p);
                else {
                    m_Input.PointerUp(finger, p);
                    // Forgotten only after PointerUp has used the number; this frees it for the
                    // next touch.
                    m_Fingers.erase(static_cast<long long>(event.tfinger.fingerId));
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats of a held key are skipped, so holding it gives one press and one
                // release.
                if (event.key.repeat == 0) {
                    const KeyCode key = MapKey(event.key.keysym.sym);
                    if (key != KeyCode::None) m_Input.Key(key, event.type == SDL_KEYDOWN);
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                events.pauseChanged = true, events.paused = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                events.pauseChanged = true, events.paused = false;
                break;
            default:
                break;
        }
    }
}

// Events must be handled before BuildFrame, or the input would reach the game a frame late.
// Offscreen or on a fixed clock the time returned is constant, whatever the real time spent.
float SdlBackend::BeginFrame(InputState& input, PlatformEvents& events) {
    HandleEvents(events);
    m_Input.BuildFrame(input);
    if (m_Options.offscreen || m_Options.fixedClock) return m_Options.fixedFrameTime;
    const unsigned long long now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - m_LastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    m_LastCounter = now;
    // A long stall is cut short: after 3 seconds the game advances by 0.1, and the rest is
    // dropped, not made up later, because m_LastCounter has already moved on.
    return static_cast<float>(std::clamp(seconds, 0.0, 0.1));
}

void SdlBackend::EndFrame() {
    if (m_DrawList) m_Draw->Draw(*m_DrawList);
    if (m_Window) {
        SDL_RenderPresent(m_Renderer);
        // Without vertical sync, keep to about 60 frames a second.
        if (!m_VSync && !m_Options.fixedClock) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - m_LastCounter) /
                                 static_cast<double>(SDL_GetPerformanceFrequency());
            // The time spent counts from BeginFrame, so it includes the game's own work. After 5
            // ms, 11.67 ms remain, which the cast cuts to a delay of 11 ms.
            if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
        }
    }
}

// Offscreen, the surface itself is saved. With a window the pixels are read back at the renderer's
// output size, which can differ from the game's screen size when the window is resized or on a
// high-density display.
bool SdlBackend::SaveScreenshot(const std::filesystem::path& file) {
    SDL_Surface* shot = m_Surface;
    SDL_Surface* read = nullptr;
    if (!shot) {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(m_Renderer, &width, &height);
        read = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (read && SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, read->pixels, read->pitch) != 0) {
            SDL_FreeSurface(read);
            read = nullptr;
        }
        shot = read;
    }
    const bool saved = shot && IMG_SavePNG(shot, file.c_str()) == 0;
    if (!saved) Log::Error(Str("player: cannot write the screenshot ", file.string(), ": ", SDL_GetError()));
    // Only the copy read back is freed; m_Surface belongs to the backend and is still drawn to.
    if (read) SDL_FreeSurface(read);
    return saved;
}

// The reverse of what HandleEvents does with positions. For a 540 x 960 game in a window of half
// that size, (270, 860) turns into the logical point (270, 100) and then the window point (135,
// 50).
void SdlBackend::ToWindow(Vector2 screen, int& x, int& y) const {
    SDL_RenderLogicalToWindow(m_Renderer, screen.x, static_cast<float>(m_Options.height) - screen.y, &x, &y);
}

void SdlBackend::PushMouseButton(Vector2 screen, bool down) {
    if (!m_Window) return;
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(m_Window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    ToWindow(screen, event.button.x, event.button.y);
    // Remembered for PushMouseMotion, which reports the left button as held between a pushed press
    // and its release. HandleEvents keeps its own m_MouseHeld, which changes only when the event
    // is taken from the queue.
    m_PushedButtonDown = down;
    SDL_PushEvent(&event);
}

void SdlBackend::PushMouseMotion(Vector2 screen) {
    if (!m_Window) return;
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(m_Window);
    event.motion.state = m_PushedButtonDown ? SDL_BUTTON_LMASK : 0;
    ToWindow(screen, event.motion.x, event.motion.y);
    SDL_PushEvent(&event);
}

// Queues a loss of focus followed by the move to the background. HandleEvents turns the pair into
// focused = false and paused = true; nothing here queues the way back.
void SdlBackend::PushEnterBackground() {
    if (!m_Window) return;
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(m_Window);
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
    event = {};
    event.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&event);
}

// Queues press and release together, so one HandleEvents call normally takes both. It sends
// Escape, which MapKey treats the same as the system's back key.
void SdlBackend::PushBackKey() {
    if (!m_Window) return;
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = SDL_GetWindowID(m_Window);
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = SDLK_ESCAPE;
        event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&event);
    }
}

// Quitting is not immediate: the event sets events.quit when the next BeginFrame handles it.
// Offscreen there is no window and the call does nothing.
void SdlBackend::PushQuit() {
    if (!m_Window) return;
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

bool SdlBackend::OpenURL(std::string_view url) {
    // SDL hands the address to the system's handler without a shell.
    const std::string address(url);
    // A string_view need not end in a null, so SDL gets the copy. Success means the system
    // accepted the request, not that a page has opened.
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning(Str("OpenURL: ", SDL_GetError()));
        return false;
    }
    return true;
}

}  // namespace engine
