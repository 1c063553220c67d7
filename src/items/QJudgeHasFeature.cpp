/*
 * Asks the game root once, on entry; without a root no Event is sent.
 */
#include "items/QJudgeHasFeature.h"

#include "game/QCatPuzzleGame.h"

namespace Qiro {

void QJudgeHasFeature::OnEnter() {
    const QCatPuzzleGame* root = QCatPuzzleGame::Instance();
    if (root && root->HasDJ(djID.GetValue())) SendEvent(Event);
    Finish();
}

}  // namespace Qiro
