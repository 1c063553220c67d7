/*
 * Turns named targets into presses, moves and releases on the pointer, and runs game frames
 * between them so that the game meets each touch state in a frame of its own. Targets are resolved
 * to screen points before the press, so an unreachable one fails with no finger down. A failed
 * lookup, frame or wait is returned at once and ends the gesture there.
 */
#include "engine/drive/Driver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/drive/Aim.h"
#include "engine/drive/PlatformScreens.h"
#include "engine/drive/PointerInput.h"
#include "engine/drive/TargetLookup.h"

namespace engine::drive {

Result<Vector2> Driver::AimAt(std::string_view target) {
    const Result<GameObject*> object = FindTarget(target);
    if (!object) return object.ToOutcome();
    return Aim(**object);
}

Outcome Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (!m_Runtime.Frame()) return Outcome::Failure("the game quit");
    }
    return Outcome::Success();
}

Outcome Driver::Wait(float seconds) {
    // The microsecond of slack absorbs rounding in the clock: from 10 s, a wait of 0.5 s ends at
    // 10.499999 s, so five frames of 0.1 s suffice even if they add up to a hair under 10.5.
    const double until = m_Runtime.GetTime().unscaledTime + seconds - 1e-6;
    while (m_Runtime.GetTime().unscaledTime < until) {
        if (Outcome step = Step(); !step) return step;
    }
    return Outcome::Success();
}

Outcome Driver::StepUntil(const std::function<Outcome()>& check, float timeout) {
    const double start = m_Runtime.GetTime().unscaledTime;
    while (true) {
        // Asked before the time is compared, so a timeout of 0 still checks once and a success on
        // the last frame counts.
        Outcome now = check();
        if (now) return now;
        const double waited = m_Runtime.GetTime().unscaledTime - start;
        if (waited >= timeout - 1e-6) return Outcome::Failure(Str(now.Message(), " after ", timeout, " s"));
        if (Outcome step = Step(); !step) return step;
    }
}

Outcome Driver::Tap(std::string_view target) {
    const Result<Vector2> at = AimAt(target);
    if (!at) return at.ToOutcome();
    return TapAt(*at);
}

Outcome Driver::TapAt(Vector2 point) {
    m_Pointer.Press(point);
    if (Outcome step = Step(); !step) return step;
    m_Pointer.Release(point);
    return Step();
}

Outcome Driver::CloseAd(float timeout) {
    if (Outcome ended = StepUntil([] { return AdCloseControl().ToOutcome(); }, timeout); !ended) return ended;
    // The wait hands back only success, so the point is looked up again here.
    return TapAt(*AdCloseControl());
}

Outcome Driver::AnswerDialog(bool confirm) {
    const Result<Vector2> button = DialogButton(confirm);
    if (!button) return button.ToOutcome();
    return TapAt(*button);
}

Outcome Driver::Drag(std::string_view from, std::string_view to) {
    const Result<Vector2> start = AimAt(from);
    if (!start) return start.ToOutcome();
    const Result<Vector2> end = AimAt(to);
    if (!end) return end.ToOutcome();
    m_Pointer.Press(*start);
    if (Outcome step = Step(); !step) return step;
    for (int i = 1; i <= kDragSteps; ++i) {
        // Measured from the start each time, so rounding does not build up: from x 100 to x 300,
        // step 1 is at 120 and step 10 at 300.
        m_Pointer.Move(*start + (*end - *start) * (static_cast<float>(i) / static_cast<float>(kDragSteps)));
        if (Outcome step = Step(); !step) return step;
    }
    // A finger rests over the target before it lets go, so hover reactions get a frame.
    if (Outcome step = Step(); !step) return step;
    m_Pointer.Release(*end);
    return Step();
}

Outcome Driver::Hold(std::string_view target, float seconds) {
    const Result<Vector2> at = AimAt(target);
    if (!at) return at.ToOutcome();
    m_Pointer.Press(*at);
    if (Outcome step = Step(); !step) return step;
    if (Outcome wait = Wait(seconds); !wait) return wait;
    m_Pointer.Release(*at);
    return Step();
}

}  // namespace engine::drive
