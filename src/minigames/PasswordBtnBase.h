#pragma once
#include "engine/core/Ref.h"
#include "minigames/BtnClickTypeScript.h"
#include "minigames/IPasswordBtn.h"

namespace Qiro {

class PasswordCtrlBase;

// Base of the lock buttons that give one piece of the code: "index" is the piece's
// position in the password, counted from 1 (0: a key that is no position). The lock
// controller is the PasswordCtrlBase on the button's parent object, taken at start.
class PasswordBtnBase : public BtnClickTypeScript, public IPasswordBtn {
public:
    int index = 0;
    engine::Ref<PasswordCtrlBase> root;

    void ResetInput(std::string_view /*value*/) override {}

protected:
    // Takes the controller on the parent; with `enrol`, registers under index.
    void FindRoot(bool enrol);
    // Sends a piece to the controller, if there is one.
    void Send(std::string_view code);
};

}  // namespace Qiro
