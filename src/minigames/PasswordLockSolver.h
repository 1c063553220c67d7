#pragma once
#include <cstddef>

#include "minigames/LockDescription.h"
#include "minigames/PuzzleVerdict.h"

namespace Qiro {

// Whether a lock's right password can be entered with its buttons: a breadth-first search
// over the lock's entries and its buttons' positions, each press played through the
// lock's own rules (PasswordEntry), so the steps found are the fewest presses. A lock with
// more states than maxStates is reported as too large to decide.
class PasswordLockSolver {
public:
    static constexpr std::size_t kMaxStates = 200000;

    static PuzzleVerdict Solve(const LockDescription& lock, std::size_t maxStates = kMaxStates);
};

}  // namespace Qiro
