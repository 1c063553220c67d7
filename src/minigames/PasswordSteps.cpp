/*
 * Computes the next position of a lock button and the code text that goes with it. Nothing is
 * stored here: the caller passes the current position in and keeps the returned one. Wheels wrap
 * at both ends, while sliders turn round, so a slider's caller must also keep the returned
 * direction.
 */
#include "minigames/PasswordSteps.h"

#include <algorithm>
#include <charconv>

namespace Qiro {

std::size_t PasswordSteps::FaceCount(const Wheel& wheel) {
    if (wheel.renderType == RenderType::Text) return wheel.strings ? wheel.strings->size() : 0;
    return wheel.textureCount;
}

std::string PasswordSteps::Letter(InputType inputType, int inputNum) {
    const char first = inputType == InputType::LLetter ? 'a' : 'A';
    return std::string(1, static_cast<char>(first + inputNum));
}

std::optional<PasswordSteps::Step> PasswordSteps::WheelStep(const Wheel& wheel, int inputNum, int d) {
    int next = inputNum + d;
    switch (wheel.inputType) {
        case InputType::Default:
            return std::nullopt;
        case InputType::Number:
            // MaxNum is itself a valid position, hence > and not >=: with MaxNum 9, a step up from
            // 9 gives 0 and a step down from 0 gives 9.
            if (next > wheel.MaxNum) next = 0;
            if (next < 0) next = wheel.MaxNum;
            return Step{next, std::to_string(next)};
        case InputType::ULetter:
        case InputType::LLetter:
            if (next >= kLetters) next = 0;
            if (next < 0) next = kLetters - 1;
            return Step{next, Letter(wheel.inputType, next)};
        case InputType::FixNum: {
            const auto count = static_cast<int>(FaceCount(wheel));
            if (count == 0) return std::nullopt;
            if (next >= count) next = 0;
            if (next < 0) next = count - 1;
            if (wheel.renderType == RenderType::Text) return Step{next, (*wheel.strings)[static_cast<std::size_t>(next)]};
            return Step{next, std::to_string(next)};
        }
    }
    return std::nullopt;
}

PasswordSteps::Step PasswordSteps::FsmKeyStep(int inputNum, int MaxNum) {
    const int next = inputNum + 1 > MaxNum ? 0 : inputNum + 1;
    return Step{next, std::to_string(next)};
}

std::optional<PasswordSteps::Step> PasswordSteps::SliderStep(int curNum, int addNum, std::size_t stops) {
    if (stops == 0) return std::nullopt;
    const auto count = static_cast<int>(stops);
    int next = curNum + addNum;
    int direction = addNum;
    // With 4 stops, a step up from 3 gives 4, which becomes 2 with direction -1, so the end stop
    // is not repeated.
    if (next >= count) {
        next -= 2;
        direction = -1;
    } else if (next < 0) {
        next += 2;
        direction = 1;
    }
    // Matters for a single stop, where turning back from 1 gives -1; the clamp keeps it at 0.
    next = std::clamp(next, 0, count - 1);
    return Step{next, std::to_string(next), direction};
}

int PasswordSteps::PositionOf(std::string_view value) {
    int position = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), position);
    // The whole text must be a number that fits an int: "12" gives 12, "12a" gives 0.
    return error == std::errc() && end == value.data() + value.size() ? position : 0;
}

}  // namespace Qiro
