#pragma once
#include <chrono>
#include <iosfwd>
#include <string>

namespace escape_player {

class GameSession;

// What a newcomer watching a walkthrough sees: a line for each scene the game enters, with
// the game time and the wall time from the start of the script to it, and a last line
// that says where the script ends ("GameEnd reached" once the game is over).
class WalkProgress {
public:
    explicit WalkProgress(std::ostream& out);

    // After each step: prints the scene when the game has entered another since.
    void Look(const GameSession& game);
    // After the last step.
    void End() const;

private:
    std::ostream& m_Out;
    std::chrono::steady_clock::time_point m_StartedAt;
    std::string m_Scene;
};

}  // namespace escape_player
