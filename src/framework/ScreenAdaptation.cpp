/*
 * Picks which side of the reference resolution to match, then derives the UI scale and camera size
 * from that side, after replacing sizes of zero or less.
 */
#include "framework/ScreenAdaptation.h"

#include "engine/core/Log.h"

namespace Nimbo {

ScreenAdaptation ScreenAdaptation::Compute(int width, int height, engine::Vector2 reference, ScreenAdaptationEnum mode) {
    if (width <= 0 || height <= 0 || reference.x <= 0 || reference.y <= 0) {
        engine::Log::Error(engine::Str("screen adaptation: a screen of ", width, " x ", height, " pixels or a reference of ",
                                       reference.x, " x ", reference.y, " cannot be fitted; the reference size is used"));
        // With a usable reference the screen takes the reference size, so 640 x 1136 gives a scale
        // of 1 and a camera size of 5.68.
        width = reference.x > 0 ? static_cast<int>(reference.x) : 640;
        height = reference.y > 0 ? static_cast<int>(reference.y) : 1136;
        if (reference.x <= 0 || reference.y <= 0) reference = {640, 1136};
    }
    const double w = width, h = height, rx = reference.x, ry = reference.y;
    // NOTE: the comparisons are cross-multiplied (RY / A < RX is RY * W < RX * H) so that
    // equal aspects compare exactly.
    const bool matchWidth = mode == ScreenAdaptationEnum::FixHeight ? ry * w < rx * h : !(rx * w > ry * h);
    ScreenAdaptation out;
    // FixHeight with a 640 x 1136 reference on a 750 x 1334 screen compares 852000 < 853760 and
    // matches the width, for a scale of 640 / 750, about 0.853.
    if (matchWidth) {
        out.matchWidthOrHeight = 0;
        out.uiScale = static_cast<float>(rx / w);
        out.cameraSize = static_cast<float>((h / w) * rx / 200.0);
    } else {
        out.matchWidthOrHeight = 1;
        out.uiScale = static_cast<float>(ry / h);
        out.cameraSize = static_cast<float>(ry / 200.0);
    }
    return out;
}

}  // namespace Nimbo
