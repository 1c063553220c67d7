/*
 * Steps a knob through a list of stops and sends the number of the stop reached. The clicks come
 * from a separate button, btn, connected at start and released on destroy. curNum and addNum hold
 * the stop and the direction between clicks.
 */
#include "minigames/PasswordHuakuai.h"

#include "minigames/PasswordSteps.h"

namespace Qiro {

void PasswordHuakuai::OnStart() {
    FindRoot(true);
    if (BtnClickTypeScript* knob = btn.Get()) knob->m_OnClick.Connect([this] { Step(); }, this);
    switch (axisType) {
        case AxisType::X:
            defaultPoint = {1, 0, 0};
            break;
        case AxisType::Y:
            defaultPoint = {0, 1, 0};
            break;
        case AxisType::Z:
            defaultPoint = {0, 0, 1};
            break;
    }
}

void PasswordHuakuai::OnDestroy() {
    // The handler captures this, so it must not stay connected once the slider is gone.
    if (BtnClickTypeScript* knob = btn.Get()) knob->m_OnClick.DisconnectOwner(this);
}

void PasswordHuakuai::PlaceKnob() {
    engine::Transform* knob = Huakuai.Get();
    if (knob && curNum >= 0 && static_cast<std::size_t>(curNum) < HKpoint.size()) {
        // The unit axis scales to the stop: 2.5 on Y gives (0, 2.5, 0), which also zeroes the
        // other two local coordinates.
        knob->SetLocalPosition(defaultPoint * HKpoint[static_cast<std::size_t>(curNum)]);
    }
}

void PasswordHuakuai::Step() {
    const std::optional<PasswordSteps::Step> step = PasswordSteps::SliderStep(curNum, addNum, HKpoint.size());
    if (!step) return;
    curNum = step->position;
    addNum = step->direction;
    PlaceKnob();
    Send(step->code);
}

void PasswordHuakuai::ResetInput(std::string_view) {
    curNum = 0;
    addNum = 1;
    PlaceKnob();
}

}  // namespace Qiro
