/*
 * Turns a loaded lock into tables a solver can walk: for each position of a button, where a press
 * leads and which piece of the code it sends. Describe copies the controller's settings, then
 * picks a builder for each direct child by the component it finds. The builders for wheels,
 * machine keys and sliders ask PasswordSteps for the step from every position, so the tables
 * follow its rules instead of repeating them. The scene is only read.
 */
#include "minigames/LockDescription.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "minigames/ExternalBtn.h"
#include "minigames/PasswordBtn.h"
#include "minigames/PasswordBtnFsm.h"
#include "minigames/PasswordCtrl.h"
#include "minigames/PasswordHuakuai.h"

namespace Qiro {
namespace {

// The + 1 counts the zero: a Number wheel with MaxNum 9 has ten positions, 0 to 9. A negative
// MaxNum or a wheel without faces still counts as one position.
int WheelPositions(const PasswordSteps::Wheel& wheel) {
    switch (wheel.inputType) {
        case PasswordSteps::InputType::Number:
            return std::max(wheel.MaxNum + 1, 1);
        case PasswordSteps::InputType::ULetter:
        case PasswordSteps::InputType::LLetter:
            return PasswordSteps::kLetters;
        case PasswordSteps::InputType::FixNum:
            return static_cast<int>(std::max<std::size_t>(PasswordSteps::FaceCount(wheel), 1));
        case PasswordSteps::InputType::Default:
            break;
    }
    return 1;
}

// next and code grow together, so both are indexed by the position pressed from. One position
// without a step drops the whole press: the Press returned then has an empty next, which Wheel
// tests.
LockDescription::Press WheelPress(const std::string& name, const PasswordSteps::Wheel& wheel, int positions, int d) {
    LockDescription::Press press{name, {}, {}};
    for (int position = 0; position < positions; ++position) {
        const std::optional<PasswordSteps::Step> step = PasswordSteps::WheelStep(wheel, position, d);
        if (!step) return {};
        press.next.push_back(step->position);
        press.code.push_back(step->code);
    }
    return press;
}

// Flags are only ever set here, so a direction the wheel's own taps already allow is kept.
void AddArrows(const engine::GameObject& wheel, bool& up, bool& down) {
    for (const auto& child : wheel.GetChildren()) {
        if (const ExternalBtn* arrow = child->GetComponent<ExternalBtn>()) {
            up |= arrow->inputType == ExternalBtn::InputType::Add;
            down |= arrow->inputType == ExternalBtn::InputType::Sub;
        }
    }
}

}  // namespace

LockDescription::Button LockDescription::Key(const std::string& name, int index, const std::string& code) {
    return {index, 0, {{"tap " + name, {0}, {code}}}};
}

// Position 1 is on. A tap at 0 goes to 1 and sends "1"; a tap at 1 goes back to 0 and sends "0".
LockDescription::Button LockDescription::Switch(const std::string& name, int index, bool on) {
    return {index, on ? 1 : 0, {{"tap " + name, {1, 0}, {"1", "0"}}}};
}

LockDescription::Button LockDescription::Wheel(const std::string& name, int index, const PasswordSteps::Wheel& wheel, bool up, bool down) {
    Button button{index, 0, {}};
    const int positions = WheelPositions(wheel);
    for (const int d : {1, -1}) {
        if (!(d > 0 ? up : down)) continue;
        Press press = WheelPress((d > 0 ? "step up " : "step down ") + name, wheel, positions, d);
        if (!press.next.empty()) button.presses.push_back(std::move(press));
    }
    return button;
}

LockDescription::Button LockDescription::FsmKey(const std::string& name, int index, int MaxNum) {
    Press press{"tap " + name, {}, {}};
    // The bound is inclusive: MaxNum 3 gives four positions, and a negative MaxNum still gives
    // position 0.
    for (int position = 0; position <= std::max(MaxNum, 0); ++position) {
        const PasswordSteps::Step step = PasswordSteps::FsmKeyStep(position, MaxNum);
        press.next.push_back(step.position);
        press.code.push_back(step.code);
    }
    return {index, 0, {std::move(press)}};
}

LockDescription::Button LockDescription::Slider(const std::string& name, int index, std::size_t stops) {
    // Position 2 x stop + (1 when it moves up): a slider remembers its direction.
    Button button{index, 1, {}};
    if (stops == 0) return button;
    Press press{"push " + name, {}, {}};
    for (int position = 0; position < static_cast<int>(2 * stops); ++position) {
        // With 3 stops the positions are 0 to 5; position 5 is stop 2 moving up, position 4 the
        // same stop moving down.
        const std::optional<PasswordSteps::Step> step = PasswordSteps::SliderStep(position / 2, position % 2 == 1 ? 1 : -1, stops);
        press.next.push_back(step->position * 2 + (step->direction > 0 ? 1 : 0));
        press.code.push_back(step->code);
    }
    button.presses.push_back(std::move(press));
    return button;
}

LockDescription LockDescription::Describe(const PasswordCtrl& lock) {
    LockDescription description;
    const engine::GameObject& root = lock.GetGameObject();
    description.name = root.GetName();
    // Copies just the PasswordEntry part of the controller, its settings.
    description.entry = static_cast<const PasswordEntry&>(lock);
    description.hasDisplay = lock.displayPassword.Get() != nullptr;
    for (const auto& child : root.GetChildren()) {
        const std::string& name = child->GetName();
        if (const PasswordBtn* button = child->GetComponent<PasswordBtn>()) {
            // Tested before inputType: a toggle is described as a switch whatever its inputType
            // says.
            if (button->cType == BtnClickTypeScript::ClickType::Toogle) {
                description.buttons.push_back(Switch(name, button->index, button->isToggle));
            } else if (button->inputType == PasswordSteps::InputType::Default) {
                description.buttons.push_back(Key(name, button->index, button->inputCode));
            } else {
                // Taps go the way the last arrow went, so arrows add their direction.
                bool up = button->IsAddOrSub;
                // Taps alone give one direction. With IsAddOrSub true and a Sub arrow below, both
                // up and down end up true.
                bool down = !button->IsAddOrSub;
                AddArrows(*child, up, down);
                description.buttons.push_back(Wheel(name, button->index, button->Wheel(), up, down));
            }
        } else if (const PasswordBtnFsm* key = child->GetComponent<PasswordBtnFsm>()) {
            description.buttons.push_back(FsmKey(name, key->index, key->MaxNum));
        } else if (const PasswordHuakuai* slider = child->GetComponent<PasswordHuakuai>()) {
            // The press is named after the object of btn, not after the child that holds the
            // slider. Without btn the slider adds no button.
            if (slider->btn) description.buttons.push_back(Slider(slider->btn->GetGameObject().GetName(), slider->index, slider->HKpoint.size()));
        } else if (const ExternalBtn* extra = child->GetComponent<ExternalBtn>()) {
            using Kind = ExternalBtn::InputType;
            description.hasOk |= extra->inputType == Kind::IsOK;
            description.hasClear |= extra->inputType == Kind::Clear;
            description.hasDelete |= extra->inputType == Kind::Delete;
            // An InputCode button is a key that sends its own text, so it joins the buttons; the
            // other kinds only set flags or are left out.
            if (extra->inputType == Kind::InputCode) description.buttons.push_back(Key(name, PasswordEntry::kKey, extra->InputCode));
        }
    }
    return description;
}

}  // namespace Qiro
