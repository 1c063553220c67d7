#pragma once
// PasswordBtnFsm: a lock button whose look is a state machine (a handle that turns, a
// lever): each click (cType "Button") switches "fsm" to "ChangeState" and sends the count
// 1, 2, ... "MaxNum", then 0 again, at its "index". Reset switches "fsm" to "DefaultState".
#include <string>

#include "engine/core/Ref.h"
#include "engine/fsm/FsmComponent.h"
#include "minigames/PasswordBtnBase.h"

namespace Qiro {

class PasswordBtnFsm : public PasswordBtnBase {
public:
    int MaxNum = 0;
    engine::Ref<engine::FsmComponent> fsm;
    std::string DefaultState;
    std::string ChangeState;
    int inputNum = 0;

    void ResetInput(std::string_view value) override;

protected:
    void OnStart() override;

private:
    void Step();
};

}  // namespace Qiro
