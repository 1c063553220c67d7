#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/drive/Outcome.h"

namespace engine {
class Runtime;
}

namespace engine::drive {

class IPointerInput;

// Plays a running game as a player's finger would: aims at named objects (FindTarget,
// then Aim: a hidden, covered or off-screen target fails the step and nothing is
// pressed), sends the touches through a backend's input and runs the frames they take.
// Time is the game's unscaled clock, so a game that pauses its time scale does not stall
// a wait. Every step fails when the game quits under it.
class Driver {
public:
    // Frames of a drag's move from the press to the target.
    static constexpr int kDragSteps = 10;

    Driver(Runtime& runtime, IPointerInput& pointer) : m_Runtime(runtime), m_Pointer(pointer) {}

    // Press, a frame, release, a frame.
    Outcome Tap(std::string_view target);
    // Press on `from`, move to `to` over kDragSteps frames, rest there a frame, release.
    // Both must be reachable before the press.
    Outcome Drag(std::string_view from, std::string_view to);
    // Press, a frame, keep the finger down `seconds` longer, release, a frame.
    Outcome Hold(std::string_view target, float seconds);

    // Waits until a full-screen ad is open and has ended (at most `timeout` seconds), then
    // taps its close control, as a player does.
    Outcome CloseAd(float timeout);
    // Taps the platform dialog box's confirming button (`confirm`) or its other one.
    Outcome AnswerDialog(bool confirm);

    Outcome Step(int frames = 1);
    // Frames until at least `seconds` have passed.
    Outcome Wait(float seconds);
    // Frames until `check` succeeds (it is asked before the first one too), for at most
    // `timeout` seconds; then the failure is check's last, saying how long it waited.
    Outcome StepUntil(const std::function<Outcome()>& check, float timeout);

    // The point at which the target can be reached now, or why it cannot.
    static Result<Vector2> AimAt(std::string_view target);

private:
    Outcome TapAt(Vector2 point);

    Runtime& m_Runtime;
    IPointerInput& m_Pointer;
};

}  // namespace engine::drive
