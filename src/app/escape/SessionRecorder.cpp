/*
 * Turns a stream of per-frame input into the lines of a walkthrough script. Observe adds up the
 * time and detects when the finger goes down and up; the press fixes the target, and the release
 * decides between tap, hold, drag and closing an ad. Waits are derived from session time so that a
 * replay keeps the rhythm. Finish joins header, steps and closing checks, and needs the game still
 * running.
 */
#include "SessionRecorder.h"

#include <cmath>
#include <cstdio>

#include "RecordTargets.h"
#include "engine/core/Input.h"
#include "framework/AtomicFile.h"
#include "framework/NBEncrypt.h"

namespace escape_player {
namespace {

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

// Finger 0, or else the mouse's left button: where it is and whether it is down.
bool FingerDown(const engine::InputState& input, engine::Vector2& point) {
    for (const engine::Touch& touch : input.touches) {
        if (touch.fingerId != 0) continue;
        point = touch.position;
        // A touch that ended this frame is still listed, but counts as up.
        return touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled;
    }
    point = input.mousePosition;
    return input.mouseHeld[0] || input.mouseDown[0];
}

}  // namespace

SessionRecorder::SessionRecorder(std::string startScene, std::string language) {
    m_Header.push_back("# Recorded with escape --record: a session's input, aimed at the objects it hit.");
    if (!startScene.empty()) m_Header.push_back("start scene " + startScene);
    if (!language.empty()) m_Header.push_back("language " + language);
}

void SessionRecorder::Observe(const engine::InputState& input, float seconds) {
    m_Now += seconds;
    engine::Vector2 point{};
    const bool down = FingerDown(input, point);
    if (down && !m_Down) Pressed(point);
    if (down) m_LastPoint = point;
    // Uses the last point seen while down, since on the frame of release finger 0 may be gone and
    // `point` then holds the mouse position.
    if (!down && m_Down) Released(m_LastPoint);
    m_Down = down;
}

void SessionRecorder::Pressed(engine::Vector2 point) {
    m_PressedAt = m_Now;
    m_PressedPoint = point;
    m_LastPoint = point;
    m_PressedOnCover = GameIsCovered();
    // The target is named at the press, because by the release the game may have moved or removed
    // the object.
    m_PressedTarget = m_PressedOnCover ? std::string() : RecordTargetAt(point);
}

void SessionRecorder::Released(engine::Vector2 point) {
    std::string step;
    double replayed = 0;  // how long the step takes when a script plays it
    if (m_PressedOnCover) {
        step = "close ad";
    } else if (!m_PressedTarget.empty()) {
        const float moved = std::hypot(point.x - m_PressedPoint.x, point.y - m_PressedPoint.y);
        const double held = m_Now - m_PressedAt;
        if (moved > kDragPixels) {
            // The carried object is skipped, or it would be found as its own drop target. A drop
            // on nothing leaves the step empty.
            const std::string onto = RecordTargetAt(point, m_PressedTarget);
            if (!onto.empty()) step = "drag " + m_PressedTarget + " " + onto;
            replayed = kDragFrames * kFrameSeconds;
        } else if (held > kHoldSeconds) {
            step = "hold " + m_PressedTarget + " " + Seconds(held);
            replayed = held + 2 * kFrameSeconds;
        } else {
            step = "tap " + m_PressedTarget;
            replayed = 2 * kFrameSeconds;
        }
    }
    // A gesture without a step leaves m_LastStepEnd alone, so its time becomes part of the next
    // wait.
    if (step.empty()) return;
    // Each press comes as long after the last one as it did: the wait is what the last
    // step does not take itself.
    const double wait = m_PressedAt - m_LastStepEnd;
    // If the last step ends at 3.00 and the next press comes at 5.50, "wait 2.50" goes in before
    // the new step. Gaps under kShortestWait, negative ones included, are left out.
    if (wait >= kShortestWait) m_Steps.push_back("wait " + Seconds(wait));
    m_Steps.push_back(step);
    // Counted from the press with the replay's duration, not the player's: a slow drag and a quick
    // one take the script equally long.
    m_LastStepEnd = m_PressedAt + replayed;
}

std::string SessionRecorder::Script() const {
    std::string text;
    for (const std::string& line : m_Header) text += line + "\n";
    for (const std::string& line : m_Steps) text += line + "\n";
    // The rest of the session, then what it ended with.
    if (m_Now - m_LastStepEnd >= kShortestWait) text += "wait " + Seconds(m_Now - m_LastStepEnd) + "\n";
    for (const std::string& line : RecordClosingChecks()) text += line + "\n";
    return text;
}

bool SessionRecorder::Finish(const std::filesystem::path& file, std::string& error) const {
    return Nimbo::AtomicFile::Write(file, Nimbo::NBEncrypt::AsBytes(Script()), error);
}

}  // namespace escape_player
