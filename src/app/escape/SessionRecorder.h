#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
struct InputState;
}

namespace escape_player {

// Turns what a player's finger (touch 0, or the mouse's left button) does into the
// lines of a walkthrough script, aimed at the objects it hit: a press and release in one
// place is "tap TARGET", one held longer than kHoldSeconds "hold TARGET SECONDS", one that
// moved more than kDragPixels "drag FROM TO"; the time between two presses a "wait". A
// press while a platform view covers the game (a full-screen ad) is "close ad". The
// target is the topmost object the press hit, named as a script names it: "bag:ID" for a
// bag cell, its name when no other object has it, else its path (RecordTargetAt). Finish ends the script
// with what the game shows then (its scene, the state of every machine in it, the bag),
// so that replaying it checks the run reaches the same states.
class SessionRecorder {
public:
    static constexpr float kHoldSeconds = 0.6f;
    static constexpr float kDragPixels = 24.0f;
    // Waits shorter than this are not written: a script's steps run their own frames.
    static constexpr float kShortestWait = 0.05f;
    // What a script's steps take: a tap two frames, a hold its time and two, a drag twelve
    // (engine::drive::Driver), at the headless player's frame time.
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr int kDragFrames = 12;

    // `startScene` and `language`, when given, become the script's first lines.
    SessionRecorder(std::string startScene, std::string language);

    // The input of the frame that is starting, `seconds` after the previous one.
    void Observe(const engine::InputState& input, float seconds);
    // The script so far, with the closing checks of the game as it is now.
    std::string Script() const;
    // Writes Script() to `file`, replacing it whole; false with `error` set when it cannot.
    bool Finish(const std::filesystem::path& file, std::string& error) const;

    const std::vector<std::string>& Steps() const { return m_Steps; }

private:
    void Pressed(engine::Vector2 point);
    void Released(engine::Vector2 point);

    std::vector<std::string> m_Header;
    std::vector<std::string> m_Steps;
    double m_Now = 0;
    double m_LastStepEnd = 0;
    bool m_Down = false;
    double m_PressedAt = 0;
    engine::Vector2 m_PressedPoint{};
    engine::Vector2 m_LastPoint{};
    std::string m_PressedTarget;  // empty when the press hit nothing a script can name
    bool m_PressedOnCover = false;
};

}  // namespace escape_player
