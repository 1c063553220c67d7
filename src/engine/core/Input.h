#pragma once
#include <array>
#include <bitset>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class TouchType { Direct, Indirect, Stylus };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    int tapCount = 1;
};

// Key codes; the values follow the common engine numbering (Escape is 27).
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha9 = 57,
    A = 97,
    Z = 122,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    F1 = 282,
    F12 = 293,
};
inline constexpr int kKeyCodeCount = 512;

// One frame of input as the backend saw it. The runtime keeps it for the frame; the Input
// facade answers from it.
struct InputState {
    std::vector<Touch> touches;
    bool touchSupported = false;
    bool mousePresent = true;
    bool multiTouchEnabled = true;
    Vector2 mousePosition{0, 0};
    Vector2 mouseScrollDelta{0, 0};
    std::array<bool, 3> mouseHeld{};
    std::array<bool, 3> mouseDown{};
    std::array<bool, 3> mouseUp{};
    std::bitset<kKeyCodeCount> keysHeld;
    std::bitset<kKeyCodeCount> keysDown;
    std::bitset<kKeyCodeCount> keysUp;

    void ClearFrameEdges();
};

// The per-frame input of the current frame: touches (finger ids, phases, positions in
// screen pixels, origin bottom-left), the mouse, keys, and the navigation axes and
// buttons ("Horizontal", "Vertical", "Submit", "Cancel").
class Input {
public:
    static int GetTouchCount();
    static Touch GetTouch(int index);
    static bool IsTouchSupported();
    static bool IsMousePresent();
    static bool GetMultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static Vector3 GetMousePosition();
    static Vector2 GetMouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Navigation: -1, 0 or 1 from the arrow keys.
    static float GetAxisRaw(std::string_view axis);
    static bool GetButtonDown(std::string_view button);

    static const InputState& GetState();
};

}  // namespace engine
