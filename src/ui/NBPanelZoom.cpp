/*
 * Pops a transform up from zero scale with a tween, restarting cleanly on each call.
 */
#include "ui/NBPanelZoom.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Nimbo {

void NBPanelZoom::ZoomIn(engine::Transform& box, float seconds) {
    engine::Tweens::Kill(box);
    // Collapses the box immediately, without relying on the tween's first step.
    box.SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(box, 1.0f, seconds).SetFrom(engine::Vector3{0, 0, 0}).SetEase(engine::Ease::OutBack);
}

}  // namespace Nimbo
