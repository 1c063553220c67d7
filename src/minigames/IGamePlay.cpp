/*
 * Passes results to optional callbacks, so a rule object also works with none set, and picks
 * restoring or clearing at the start.
 */
#include "minigames/IGamePlay.h"

namespace Qiro {

void IGamePlay::WinFunc() {
    if (winCallBack) winCallBack();
}

void IGamePlay::LoseFunc() {
    if (loseCallBack) loseCallBack();
}

void IGamePlay::InitFunc(const std::vector<int>* state) {
    if (state) {
        AssignmentFunc(*state);
    } else {
        ClearFunc();
    }
}

}  // namespace Qiro
