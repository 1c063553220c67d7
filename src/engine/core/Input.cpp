/*
 * Static queries that read the InputState held by the current Runtime and keep no state of their
 * own. Button and key codes given by callers are range-checked before they index the arrays and
 * bitsets, and a bad code reads as not pressed. The axis and named-button queries map fixed names
 * to fixed keys.
 */
#include "engine/core/Input.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

InputState& InputNow() { return Runtime::Current().GetInput(); }

// Indexes without a check: callers pass a key that ValidKey accepted or a KeyCode constant.
bool Held(KeyCode key) { return InputNow().keysHeld[static_cast<std::size_t>(key)]; }
bool Down(KeyCode key) { return InputNow().keysDown[static_cast<std::size_t>(key)]; }

bool ValidButton(int button) { return button >= 0 && button < 3; }
// Rejects None (0); the highest accepted code is 511.
bool ValidKey(KeyCode key) { return static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyCodeCount; }

}  // namespace

// Clears only what lasts one frame. The held flags must survive, because the next frame's edges
// are worked out against them.
void InputState::ClearFrameEdges() {
    mouseDown.fill(false);
    mouseUp.fill(false);
    keysDown.reset();
    keysUp.reset();
    mouseScrollDelta = {0, 0};
}

int Input::GetTouchCount() { return static_cast<int>(InputNow().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = InputNow().touches;
    // A bad index yields a default Touch, which looks like finger 0 in phase Began, so callers
    // need to bound the index by GetTouchCount.
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<std::size_t>(index)];
}

bool Input::IsTouchSupported() { return InputNow().touchSupported; }
bool Input::IsMousePresent() { return InputNow().mousePresent; }
bool Input::GetMultiTouchEnabled() { return InputNow().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { InputNow().multiTouchEnabled = enabled; }

Vector3 Input::GetMousePosition() { return {InputNow().mousePosition, 0}; }
Vector2 Input::GetMouseScrollDelta() { return InputNow().mouseScrollDelta; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && InputNow().mouseHeld[static_cast<std::size_t>(button)]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && InputNow().mouseDown[static_cast<std::size_t>(button)]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && InputNow().mouseUp[static_cast<std::size_t>(button)]; }

bool Input::GetKey(KeyCode key) { return ValidKey(key) && Held(key); }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && Down(key); }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && InputNow().keysUp[static_cast<std::size_t>(key)]; }

float Input::GetAxisRaw(std::string_view axis) {
    // Opposite arrows cancel out: right and left held together give 1 - 1 = 0.
    if (axis == "Horizontal") return (Held(KeyCode::RightArrow) ? 1.0f : 0.0f) - (Held(KeyCode::LeftArrow) ? 1.0f : 0.0f);
    if (axis == "Vertical") return (Held(KeyCode::UpArrow) ? 1.0f : 0.0f) - (Held(KeyCode::DownArrow) ? 1.0f : 0.0f);
    return 0;
}

bool Input::GetButtonDown(std::string_view button) {
    if (button == "Submit") return Down(KeyCode::Return) || Down(KeyCode::Space);
    if (button == "Cancel") return Down(KeyCode::Escape);
    return false;
}

const InputState& Input::GetState() { return InputNow(); }

}  // namespace engine
