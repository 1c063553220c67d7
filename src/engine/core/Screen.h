#pragma once
#include "engine/core/Math.h"

namespace engine {

// Size of the screen (the window's drawable area) in pixels and its safe area, the part
// not covered by notches and rounded corners.
class Screen {
public:
    static int GetWidth();
    static int GetHeight();
    static Rect GetSafeArea();
    static float GetDpi();
};

struct ScreenState {
    int width = 540;
    int height = 960;
    Rect safeArea{0, 0, 540, 960};
    float dpi = 160;
};

}  // namespace engine
