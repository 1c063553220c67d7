/*
 * Runs a two-phase fade on one timer: isFlip tells the phases apart, and both share the same
 * interpolation between startColor and endColor. UpdateFunc computes the colour, which OnGUI later
 * draws.
 */
#include "game/QSceneFade.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/GUI.h"

namespace Qiro {
namespace {

constexpr engine::Color kClearBlack = engine::Color::Clear();
constexpr engine::Color kBlack = engine::Color::Black();

}  // namespace

void QSceneFade::ResetFunc() {
    startColor = kClearBlack;
    endColor = kBlack;
    isFlip = false;
    isRun = false;
    fadeTime = kFadeTime;
    waitTime = kWaitTime;
    runTime = 0;
}

void QSceneFade::UpdateFunc(float deltaTime) {
    if (!isRun) return;
    runTime += deltaTime;
    colorLerp = engine::Lerp(startColor, endColor, std::clamp(runTime / fadeTime, 0.0f, 1.0f));
    if (!isFlip) {
        // The clamp holds black during the wait: with 0.8 and 0.1, black is reached at 0.8 and the
        // flip comes once runTime passes 0.9.
        if (runTime > fadeTime + waitTime) {
            isFlip = true;
            runTime = 0;
            startColor = kBlack;
            endColor = kClearBlack;
            if (waitStageCallBack) waitStageCallBack();
        }
    } else if (runTime > fadeTime) {
        // colorLerp has just been clamped to the transparent end, so the reset leaves nothing to
        // draw.
        ResetFunc();
    }
}

void QSceneFade::OnGUI() const {
    // Fully transparent it would change no pixel: the draw list is spared the quad.
    if (colorLerp.a <= 0) return;
    const engine::Color previous = engine::GUI::GetColor();
    engine::GUI::SetColor(colorLerp);
    engine::GUI::DrawTexture({0, 0, static_cast<float>(engine::Screen::GetWidth()), static_cast<float>(engine::Screen::GetHeight())});
    engine::GUI::SetColor(previous);
}

}  // namespace Qiro
