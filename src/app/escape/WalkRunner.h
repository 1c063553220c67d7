#pragma once
#include <iosfwd>

namespace escape_player {

struct PlayerOptions;
class PlayerBackend;

// Plays a walkthrough script (PlayerOptions::script, see WalkScript and WalkVerbs) on the
// content: headless on a fixed clock, or in the window with `window`, from the data
// folder given (a fresh temporary one, removed afterwards, when none is). The game starts
// at the first step that plays; the first failure stops the script, printed as
// "FILE:LINE: expected …, found …". Returns the exit status: 0 when every step held, 1 on
// a failure, 2 when the script or the options are wrong (nothing is played then).
// A platform given (a page) is played on instead of the one the options ask for.
int RunWalkthrough(const PlayerOptions& options, std::ostream& out, PlayerBackend* platform = nullptr);

}  // namespace escape_player
