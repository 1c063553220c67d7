#pragma once
// PasswordBtn: a lock button under a PasswordCtrl: a key, a wheel or a switch.
//
// Content (with the fields of BtnClickTypeScript):
//   "index"      its position in the password, from 1 (0: a keypad key)
//   "inputType"  "Default": a key sending "inputCode"; "Number": a digit wheel 0 ... "MaxNum";
//                "ULetter" / "LLetter": A ... Z / a ... z; "FixNum": its own faces,
//                "strings" (symbols, with "renderType" "Text") or "textures" (pictures,
//                "renderType" "Texture", which send their position "0", "1", ...)
//   "IsAddOrSub" a click steps up (true, default) or down
//   "text"       the TextMesh of a symbol wheel (and of digits and letters at reset)
// With "cType" "Toogle" it is a switch sending "1" when on and "0" when off. Every click
// steps and sends the new piece; ExternalBtn children "Add" / "Sub" step it up / down, and
// so does the message "Click" with true / false (from a state machine, say).
// Its "text" shows the digit, letter or symbol it is on; a picture wheel shows its face on
// its sprite renderer.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "minigames/PasswordBtnBase.h"
#include "minigames/PasswordSteps.h"

namespace Qiro {

class PasswordBtn : public PasswordBtnBase {
public:
    using InputType = PasswordSteps::InputType;
    using RenderType = PasswordSteps::RenderType;

    std::vector<engine::Ref<engine::Sprite>> textures;
    std::vector<std::string> strings;
    RenderType renderType = RenderType::Texture;
    engine::Ref<engine::TextMesh> text;
    InputType inputType = InputType::Default;
    std::string inputCode;
    bool IsAddOrSub = true;
    int MaxNum = 0;
    int inputNum = 0;

    // Sets the direction and steps as a click does (the arrow buttons).
    void Click(bool isClick);
    void ResetInput(std::string_view value) override;
    PasswordSteps::Wheel Wheel() const;

protected:
    void OnStart() override;
    void clickEnd() override;
    virtual void _onResetInput() {}

private:
    // Shows the piece it is on (`code` for digits, letters and symbols).
    void ShowFace(const std::string& code);
};

}  // namespace Qiro
