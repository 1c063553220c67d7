#include "minigames/MechanismSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "minigames/Level7_MoveByAngle.h"
#include "minigames/Level7_MoveByMouse.h"
#include "minigames/QLerpMove.h"
#include "minigames/QSlideRotateAngle.h"

namespace Qiro {

PuzzleVerdict MechanismSolver::Slider(const Level7_MoveByMouse& slider) {
    if (slider.minX > slider.maxX) return PuzzleVerdict::Unsolvable(engine::Str("minX ", slider.minX, " is above maxX ", slider.maxX));
    const QLerpMove* follower = slider.jLerpMove.Get();
    const engine::Transform* mark = follower ? follower->targetPos.Get() : nullptr;
    // What the room makes of a slider without a mark (a distance test, say) is its machine's.
    if (!mark) return PuzzleVerdict::Solvable({engine::Str("slide ", slider.GetGameObject().GetName(), " (no follower's mark to reach)")});
    const engine::Vector3 goal = mark->GetPosition();
    const engine::Vector3 own = slider.GetTransform().GetPosition();
    engine::Vector3 held{slider.isX ? goal.x : own.x, slider.isY ? goal.y : own.y, own.z};
    held.x = std::min(std::max(held.x, slider.minX), slider.maxX);
    // Where the follower comes to rest: the slider's point on the axes it follows, its own
    // place on the others, the slider's depth.
    const engine::Vector3 start = follower->GetTransform().GetPosition();
    const engine::Vector3 rest{follower->isX ? held.x : start.x, follower->isY ? held.y : start.y, held.z};
    const float off = glm::distance(rest, goal);
    if (off >= QLerpMove::kNear) {
        return PuzzleVerdict::Unsolvable(engine::Str("the follower comes to rest ", off, " from its mark (", goal.x, ", ", goal.y, ", ", goal.z,
                                                     "); the slider is kept between x ", slider.minX, " and ", slider.maxX));
    }
    return PuzzleVerdict::Solvable({engine::Str("drag ", slider.GetGameObject().GetName(), " to x ", held.x, ", y ", held.y)});
}

PuzzleVerdict MechanismSolver::Crank(const QSlideRotateAngle& wheel) {
    const auto* screw = dynamic_cast<const Level7_MoveByAngle*>(wheel.rotateCom.Get());
    if (!screw) return PuzzleVerdict::Solvable({engine::Str("turn ", wheel.GetGameObject().GetName(), " (it drives no screw to judge)")});
    if (!screw->IsEnabled()) return PuzzleVerdict::Unsolvable("its Level7_MoveByAngle is disabled and judges nothing");
    const float y = screw->GetTransform().GetLocalPosition().y;
    const std::string name = wheel.GetGameObject().GetName();
    if (y <= screw->minY) return PuzzleVerdict::Solvable({engine::Str("turn ", name, " anticlockwise a little")});
    if (screw->factor == 0) return PuzzleVerdict::Unsolvable(engine::Str("factor is 0: the screw stays at y ", y, ", above minY ", screw->minY));
    if (screw->factor < 0 && y >= screw->maxY) {
        return PuzzleVerdict::Unsolvable(engine::Str("factor is negative and the screw starts at maxY ", screw->maxY, ": it can only rise"));
    }
    // Anticlockwise steps are negative; with a negative factor they raise the screw, so it
    // is lowered clockwise first (nothing stops it going down that way).
    const float degrees = (y - screw->minY) / std::abs(screw->factor);
    if (screw->factor > 0) return PuzzleVerdict::Solvable({engine::Str("turn ", name, " anticlockwise ", std::ceil(degrees), " degrees and on")});
    return PuzzleVerdict::Solvable({engine::Str("turn ", name, " clockwise ", std::ceil(degrees), " degrees"), engine::Str("turn ", name, " anticlockwise a little")});
}

}  // namespace Qiro
