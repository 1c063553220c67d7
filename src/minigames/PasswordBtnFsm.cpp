/*
 * Pairs a state machine with a counter: a click changes the machine's state and sends the next
 * count, and a reset restores DefaultState and reads the count from the given piece. The counting
 * goes on without a machine.
 */
#include "minigames/PasswordBtnFsm.h"

#include "framework/LMHelpUtils.h"
#include "minigames/PasswordSteps.h"

namespace Qiro {

void PasswordBtnFsm::OnStart() {
    FindRoot(true);
    m_OnClick.Connect([this] { Step(); }, this);
}

void PasswordBtnFsm::Step() {
    if (engine::FsmComponent* machine = fsm.Get()) Lumo::LMHelpUtils::ChangeFSMState(&machine->GetFsm(), ChangeState);
    const PasswordSteps::Step step = PasswordSteps::FsmKeyStep(inputNum, MaxNum);
    inputNum = step.position;
    Send(step.code);
}

void PasswordBtnFsm::ResetInput(std::string_view value) {
    if (engine::FsmComponent* machine = fsm.Get()) Lumo::LMHelpUtils::ChangeFSMState(&machine->GetFsm(), DefaultState);
    inputNum = PasswordSteps::PositionOf(value);
}

}  // namespace Qiro
