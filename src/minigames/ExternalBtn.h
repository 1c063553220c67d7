#pragma once
// ExternalBtn: an extra button of a lock. "inputType" "IsOK" (check the entry now),
// "Clear" (the entry back to the lock's initPassword), "Delete" (its last character) and
// "InputCode" (a keypad key sending "InputCode") act on the PasswordCtrl of its parent;
// "Add" and "Sub" are the arrows of the PasswordBtn wheel of its parent. Use "cType"
// "Button" (the default): it acts on each click.
#include <string>

#include "engine/core/Ref.h"
#include "minigames/BtnClickTypeScript.h"

namespace Qiro {

class PasswordBtn;
class PasswordCtrlBase;

class ExternalBtn : public BtnClickTypeScript {
public:
    enum class InputType : std::int32_t { IsOK = 0, Clear = 1, Delete = 2, InputCode = 3, Add = 4, Sub = 5 };

    InputType inputType = InputType::IsOK;
    std::string InputCode;


protected:
    void OnStart() override;

private:
    void Act();

    engine::Ref<PasswordCtrlBase> m_Lock;
    engine::Ref<PasswordBtn> m_Wheel;
};

}  // namespace Qiro
