#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Sets its root canvas's scale factor: a constant one, or one that scales a design made
// for a reference resolution to the screen, matching its width (0), its height (1) or a
// blend of the two, or expanding or shrinking to fit.
class CanvasScaler : public Component {
public:
    ScaleMode GetUiScaleMode() const { return m_UiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { m_UiScaleMode = mode; }
    Vector2 GetReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return m_ScreenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { m_ScreenMatchMode = mode; }
    float GetMatchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);
    float GetScaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float scale) { m_ScaleFactor = scale > 0 ? scale : 1; }
    float GetReferencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float ppu) { m_ReferencePixelsPerUnit = ppu > 0 ? ppu : 100; }

    // The scale factor for a screen of this size.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;
    // Sets the canvas's scale factor for the current screen.
    void Apply(Canvas& canvas) const;

private:
    Vector2 m_ReferenceResolution{800, 600};
    ScaleMode m_UiScaleMode = ScaleMode::ConstantPixelSize;
    ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_MatchWidthOrHeight = 0;
    float m_ScaleFactor = 1;
    float m_ReferencePixelsPerUnit = 100;
};

}  // namespace engine
