/*
 * Turns a click into one piece of the password and sends it to the lock controller: a switch sends
 * "1" or "0", a key its inputCode, a wheel the code of its next step. A reset runs the other way,
 * from a piece handed in by the controller to a position and a face. inputNum carries a wheel's
 * position from one click to the next.
 */
#include "minigames/PasswordBtn.h"

#include <algorithm>

#include "minigames/PasswordCtrlBase.h"

namespace Qiro {

PasswordSteps::Wheel PasswordBtn::Wheel() const { return {inputType, renderType, MaxNum, &strings, textures.size()}; }

// A plain key finds its controller but does not register, as it holds no position to set back.
void PasswordBtn::OnStart() { FindRoot(!(inputType == InputType::Default && cType == ClickType::Button)); }

void PasswordBtn::Click(bool isClick) {
    IsAddOrSub = isClick;
    clickEnd();
}

void PasswordBtn::ShowFace(const std::string& code) {
    if (inputType != InputType::FixNum) {
        if (engine::TextMesh* mesh = text.Get()) mesh->SetText(code);
        return;
    }
    // Tested before the cast, which would turn -1 into a huge index.
    if (inputNum < 0) return;
    const auto face = static_cast<std::size_t>(inputNum);
    if (renderType == RenderType::Text) {
        if (engine::TextMesh* mesh = text.Get(); mesh && face < strings.size()) mesh->SetText(strings[face]);
    } else if (engine::SpriteRenderer* renderer = spriterenderer.Get(); renderer && face < textures.size()) {
        renderer->SetSpriteRef(textures[face]);
    }
}

void PasswordBtn::clickEnd() {
    std::string code;
    if (cType == ClickType::Toogle) {
        code = isToggle ? "1" : "0";
    } else if (inputType == InputType::Default) {
        code = inputCode;
    } else {
        const std::optional<PasswordSteps::Step> step = PasswordSteps::WheelStep(Wheel(), inputNum, IsAddOrSub ? 1 : -1);
        if (!step) return;
        inputNum = step->position;
        code = step->code;
        ShowFace(code);
    }
    // A Default key sends inputCode again on its next click, so the sent piece must not overwrite
    // it.
    if (inputType != InputType::Default) inputCode = code;
    Send(code);
}

void PasswordBtn::ResetInput(std::string_view value) {
    inputNum = PasswordSteps::PositionOf(value);
    if (inputType == InputType::Number || inputType == InputType::ULetter || inputType == InputType::LLetter) {
        ShowFace(std::string(value));
    } else if (inputType == InputType::FixNum && renderType == RenderType::Text) {
        // With the faces "A", "B", "C" the piece "C" gives position 2.
        const auto found = std::find(strings.begin(), strings.end(), value);
        if (found != strings.end()) {
            inputNum = static_cast<int>(found - strings.begin());
            ShowFace(*found);
        } else if (!strings.empty()) {
            // A piece that is none of the faces selects the first one and sends it, so a reset can
            // call back into the controller's InputPassword.
            inputNum = 0;
            ShowFace(strings.front());
            Send(strings.front());
        }
    } else if (inputType == InputType::FixNum) {
        ShowFace({});
    }
    if (cType == ClickType::Toogle) SetToolge(inputNum == 1);
    _onResetInput();
}

}  // namespace Qiro
