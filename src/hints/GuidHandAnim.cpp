/*
 * Sets a start height from the camera size, then leaves all movement to an endless tween; a size
 * of 5 starts it at 5 x 100 - 100 = 400.
 */
#include "hints/GuidHandAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/NBDirector.h"

namespace Qiro {

void GuidHandAnim::Start() {
    const Nimbo::NBDirector* director = Nimbo::NBDirector::SP();
    const float cameraSize = director ? director->CameraSize() : 0.0f;
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition({0, cameraSize * 100.0f - 100.0f, 0});
    engine::Tweens::Move(transform, {0, 0, 0}, kSeconds).SetEase(engine::Ease::InOutQuint).SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace Qiro
