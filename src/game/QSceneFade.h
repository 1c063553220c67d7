#pragma once
#include <functional>

#include "engine/core/Color.h"

namespace Qiro {

// The full-screen fade of a scene change: from transparent to opaque black in fadeTime,
// a hold on black for waitTime, the switch callback, then back to transparent in fadeTime.
// While not fully transparent it draws over everything else of the frame.
class QSceneFade {
public:
    static constexpr float kFadeTime = 0.8f;
    static constexpr float kWaitTime = 0.1f;

    QSceneFade() { ResetFunc(); }

    // Back to idle, ready for the next fade; leaves the drawn colour as it is.
    void ResetFunc();
    void StartFunc() { isRun = true; }
    bool IsFadeScene() const { return isRun; }
    // One frame of the running fade, by the frame's (scaled) time.
    void UpdateFunc(float deltaTime);
    // The overlay: a white full-screen rectangle tinted with colorLerp (nothing while it is
    // fully transparent).
    void OnGUI() const;

    engine::Color colorLerp{0, 0, 0, 0};
    engine::Color startColor;
    engine::Color endColor;
    float fadeTime = kFadeTime;
    float waitTime = kWaitTime;
    float runTime = 0;
    bool isFlip = false;  // in the second half
    bool isRun = false;
    std::function<void()> waitStageCallBack;  // run at the switch point
};

}  // namespace Qiro
