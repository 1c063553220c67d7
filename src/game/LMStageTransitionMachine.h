#pragma once
#include "engine/core/Ref.h"
#include "game/LMStageTransitionBase.h"

namespace engine {
class FsmComponent;
}

namespace Lumo {

// The stage transition a state machine on the same object animates: a change of stage
// switches that machine to "StartStageTransform", and the machine's script makes the
// camera jump with TransformMiddle (also the message "TransformMiddle", e.g. from an
// animation event) while the screen is covered. Until then the camera and the HUD's
// stage buttons stay as they were.
class LMStageTransitionMachine : public LMStageTransitionBase {
public:
    static constexpr const char* kStartState = "StartStageTransform";

    void TransformMiddle();
    void TransformEnd() {}

protected:
    void init() override;
    bool transformLogic() override;

private:
    engine::Ref<engine::FsmComponent> m_StateMachine;
};

}  // namespace Lumo
