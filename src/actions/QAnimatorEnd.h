#pragma once
#include "engine/fsm/FsmStateAction.h"

namespace Qiro {

// Jumps the animator of the machine's own object to the end of the first clip of its
// controller and leaves it there: the clip's events are removed first, so that the jump
// fires none of them (the clip stays without events: it is shared, every animator that
// plays it loses them), the animator advances by the clip's length in one step, and is
// disabled. Finishes at once. An object without an animator is left alone.
class QAnimatorEnd final : public engine::FsmStateAction {
public:
    void OnEnter() override;
};

}  // namespace Qiro
