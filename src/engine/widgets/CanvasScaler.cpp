/*
 * Derives one scale factor from the screen size and the scaler's settings, then hands it to a
 * canvas together with the reference pixels per unit.
 */
#include "engine/widgets/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/widgets/Canvas.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // Both sizes are divisors in ComputeScaleFactor, so zero and negative values are raised to a
    // small positive one.
    m_ReferenceResolution = {std::max(resolution.x, 1e-3f), std::max(resolution.y, 1e-3f)};
}

void CanvasScaler::SetMatchWidthOrHeight(float match) { m_MatchWidthOrHeight = std::clamp(match, 0.0f, 1.0f); }

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (m_UiScaleMode == ScaleMode::ConstantPixelSize) return m_ScaleFactor;
    const float widthRatio = screenWidth / m_ReferenceResolution.x;
    const float heightRatio = screenHeight / m_ReferenceResolution.y;
    switch (m_ScreenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blend in log space, so that a match of 0.5 treats doubling and halving alike.
            const float logWidth = std::log2(widthRatio);
            const float logHeight = std::log2(heightRatio);
            // For an 800x600 reference on a 1600x600 screen the ratios are 2 and 1, their logs 1
            // and 0, and a match of 0.5 gives 2^0.5, about 1.41.
            return std::exp2(logWidth + (logHeight - logWidth) * m_MatchWidthOrHeight);
        }
    }
}

void CanvasScaler::Apply(Canvas& canvas) const {
    canvas.SetScaleFactor(ComputeScaleFactor(static_cast<float>(Screen::GetWidth()), static_cast<float>(Screen::GetHeight())));
    canvas.SetReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
}

}  // namespace engine
