/*
 * Scales the cell's value by a factor and sets the product as one angle or one coordinate of its
 * object. A change and the starting look take the same path. The result is absolute, not added to
 * the current pose, so repeating a value moves nothing further.
 */
#include "minigames/GamePlayAddtion_Trans.h"

#include "engine/core/Transform.h"

namespace Qiro {

void GamePlayAddtion_Trans::ChangeFunc(const Nimbo::NBEventArgs& args) { Init(args); }

void GamePlayAddtion_Trans::Init(const Nimbo::NBEventArgs& args) {
    // With a factor of 45 and a cell at 3, UpdateSelf gets 135, and Rotate sets z to -135.
    if (const std::optional<int> cell = args.TryGet<int>(2)) UpdateSelf(value * static_cast<float>(*cell));
}

void GamePlayAddtion_Trans::UpdateSelf(float v) {
    engine::Transform& transform = GetTransform();
    switch (GamePlaySelfType) {
        case QGamePlaySelfType::Rotate: {
            const engine::Vector3 angles = transform.GetEulerAngles();
            transform.SetEulerAngles({angles.x, angles.y, -v});
            break;
        }
        case QGamePlaySelfType::MoveY: {
            const engine::Vector3 position = transform.GetLocalPosition();
            transform.SetLocalPosition({position.x, v, position.z});
            break;
        }
        case QGamePlaySelfType::MoveX: {
            const engine::Vector3 position = transform.GetLocalPosition();
            transform.SetLocalPosition({v, position.y, position.z});
            break;
        }
    }
}

}  // namespace Qiro
