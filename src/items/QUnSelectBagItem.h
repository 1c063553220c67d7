#pragma once
#include "engine/fsm/FsmStateAction.h"

namespace Qiro {

// Clears the bag's selection and closes the close-up when its state is entered.
class QUnSelectBagItem final : public engine::FsmStateAction {
public:
    void OnEnter() override;
};

}  // namespace Qiro
