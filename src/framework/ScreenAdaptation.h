#pragma once
#include "engine/core/Math.h"
#include "framework/NBEngineConfig.h"

namespace Nimbo {

// How the UI and the main camera fit a screen: which side of the reference resolution is
// matched, UI units per screen pixel, and the camera's orthographic half-height (100
// reference units per world unit).
struct ScreenAdaptation {
    float matchWidthOrHeight = 1;  // 0: the width is matched, 1: the height
    float uiScale = 1;
    float cameraSize = 5.68f;

    // For a screen of width x height pixels. FixHeight matches the width only when the
    // reference height would overflow it (RY / A < RX, A = height / width); FixWidth
    // matches the height only when RX / A > RY. Equality keeps the preferred side's rule.
    static ScreenAdaptation Compute(int width, int height, engine::Vector2 reference, ScreenAdaptationEnum mode);
};

}  // namespace Nimbo
