#pragma once
#include <memory>

#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmStateAction.h"
#include "items/QFeatureScalingAnim.h"

namespace Qiro {

// Zooms a close-up in (isPlayForward, with the close-up sound) or out when its state is
// entered, replaying from the start every time: child 0 of the machine's object is the
// backdrop (a sprite) and child 1 the picture. When the zoom is over it sends Event to
// its machine, which leaves the state on it; the action does not finish by itself. A
// machine's object without those two children sends Event at once (with a diagnostic).
class QFeatureScaling final : public engine::FsmStateAction {
public:
    bool isPlayForward = true;
    engine::FsmEvent Event;

    void OnEnter() override;

private:
    void Init();
    void ZoomOver();

    bool isInit = false;
    std::unique_ptr<QFeatureScalingAnim> m_Anim;
};

}  // namespace Qiro
