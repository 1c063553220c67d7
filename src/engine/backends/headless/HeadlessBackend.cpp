/*
 * Takes the place of a device without opening anything: input and events fed in between frames
 * collect here until BeginFrame hands them over with a set frame time, and URLs are only recorded
 * and logged.
 */
#include "engine/backends/headless/HeadlessBackend.h"

#include "engine/core/Log.h"

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height, float frameTime) : m_FrameTime(frameTime) {
    SetScreenSize(width, height);
    SetTouchDevice(true);
}

void HeadlessBackend::SetScreenSize(int width, int height) {
    m_Screen.width = width;
    m_Screen.height = height;
    // The safe area becomes the whole screen again, so set a smaller one after the size.
    m_Screen.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void HeadlessBackend::SetTouchDevice(bool touch) {
    m_Input.SetTouchSupported(touch);
    m_Input.SetMousePresent(!touch);
}

float HeadlessBackend::BeginFrame(InputState& input, PlatformEvents& events) {
    m_Input.BuildFrame(input);
    events = m_Events;
    // Cleared so that a pause, focus change or quit is reported in one frame only.
    m_Events = {};
    return m_FrameTime;
}

bool HeadlessBackend::OpenURL(std::string_view url) {
    m_OpenedURLs.emplace_back(url);
    Log::Info(Str("OpenURL (headless, not opened): ", url));
    return true;
}

void HeadlessBackend::PressKey(KeyCode key) {
    m_Input.Key(key, true);
    m_Input.Key(key, false);
}

void HeadlessBackend::Pause(bool paused) {
    m_Events.pauseChanged = true;
    m_Events.paused = paused;
}

void HeadlessBackend::Focus(bool focused) {
    m_Events.focusChanged = true;
    m_Events.focused = focused;
}

}  // namespace engine
