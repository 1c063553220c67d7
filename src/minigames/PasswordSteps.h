#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Qiro {

// How each kind of lock button moves and what piece of the code it then sends, apart from
// any scene: the buttons (PasswordBtn, PasswordBtnFsm, PasswordHuakuai) step through
// these, and so does the lock solver.
class PasswordSteps {
public:
    // The kind of a PasswordBtn.
    enum class InputType : std::int32_t {
        Default = 0,  // a key with a fixed code
        Number = 1,   // digits 0 ... MaxNum
        ULetter = 2,  // A ... Z
        LLetter = 3,  // a ... z
        FixNum = 4,   // its own faces: symbols (strings) or pictures (textures)
    };
    enum class RenderType : std::int32_t { Texture = 0, Text = 1 };

    struct Wheel {
        InputType inputType = InputType::Default;
        RenderType renderType = RenderType::Texture;
        int MaxNum = 0;
        const std::vector<std::string>* strings = nullptr;
        std::size_t textureCount = 0;
    };
    struct Step {
        int position = 0;  // the wheel's inputNum, the slider's curNum
        std::string code;  // the piece sent
        int direction = 1; // the slider's addNum after the step
    };

    static constexpr int kLetters = 26;

    // One step of a wheel from `inputNum`, up (d = 1) or down (d = -1). Nothing for a
    // Default key (its code is fixed) or for a FixNum wheel without faces of its kind.
    // NOTE: a FixNum wheel wraps by the faces it shows, whatever the other list holds.
    static std::optional<Step> WheelStep(const Wheel& wheel, int inputNum, int d);
    // The faces a FixNum wheel shows.
    static std::size_t FaceCount(const Wheel& wheel);
    // The letter of position `inputNum` of a letter wheel.
    static std::string Letter(InputType inputType, int inputNum);
    // A state-machine key: counts 1 ... MaxNum, then 0 again.
    static Step FsmKeyStep(int inputNum, int MaxNum);
    // A slider of `stops` stops goes back and forth: 0, 1, ..., n - 1, n - 2, ..., 0, 1, ...
    // Nothing without stops; a slider of one stop stays on it.
    static std::optional<Step> SliderStep(int curNum, int addNum, std::size_t stops);
    // A piece read back as a position: its decimal value, 0 when it is none.
    static int PositionOf(std::string_view value);
};

}  // namespace Qiro
