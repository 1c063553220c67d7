#pragma once
// PasswordCtrl: a password lock, on the parent object of its buttons (PasswordBtn,
// PasswordBtnFsm, PasswordHuakuai and ExternalBtn as direct children).
//
// Content:
//   "passType"        "Display": pieces are appended and the last "displayLength"
//                     characters kept (a keypad with a display); "OrderInput": appended,
//                     the last ones as long as the password kept; "FixedPositionInput":
//                     each button sets the character at its "index" (1 = first)
//   "rightPassword"   the code that opens it ("" never opens)
//   "initPassword"    the starting entry; for FixedPositionInput one character per position
//   "displayPassword" a TextMesh showing the entry (optional)
//   "IsDirect"        check after every input; false: only an OK button checks
//   "IsInit"          set the entry and the buttons back each time the lock is enabled
//   "obj", "Fuc", "Fpar"  on success the message Fuc with the text Fpar goes to obj, e.g.
//                     "obj": "Cabinet", "Fuc": "SetState", "Fpar": "S_Open"
// A Display lock with a display resets a wrong entry once it is as long as the password
// (or at OK). The entry is not saved: the state machine that opens the lock keeps it open.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "minigames/PasswordCtrlBase.h"
#include "minigames/PasswordEntry.h"

namespace Qiro {

class PasswordCtrl : public PasswordCtrlBase, public PasswordEntry {
public:
    engine::Ref<engine::TextMesh> displayPassword;
    bool IsInit = false;
    engine::Ref<engine::GameObject> obj;
    std::string Fuc;
    std::string Fpar;

    void Awake() override;
    void OnEnable() override;
    void InputPassword(int index, std::string_view inputCode, bool checkNow) override;

private:
    void ShowEntry();
};

}  // namespace Qiro
