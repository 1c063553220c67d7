#pragma once
#include <iosfwd>

namespace escape_player {

struct PlayerOptions;

// escape --monkey SEED [--frames N]: plays the game headless for N frames (default
// kDefaultFrames) as a careless player would, every choice drawn from SEED so that a run
// can be repeated: taps, drags and holds on objects a finger can reach now, the back key,
// the app sent to the background and brought back, restarts after a quit and after a
// kill, and pauses. A game that quits is started again. Without --data it plays on a
// fresh temporary folder, removed afterwards. Throughout, MonkeyWatch holds it
// to no error diagnostic and save files that decipher. Prints what it did and the memory
// it took; the exit status is 0 when the run was clean, 1 otherwise.
int RunMonkey(const PlayerOptions& options, std::ostream& out);

inline constexpr int kDefaultMonkeyFrames = 3600;

}  // namespace escape_player
