/*
 * Looks up the text for its id and hands it to the game root's close-up view, then finishes the
 * action whether or not a view was found.
 */
#include "items/QShowNameTip.h"

#include "engine/core/Log.h"
#include "engine/widgets/TextTable.h"
#include "game/QCatPuzzleGame.h"

namespace Qiro {

void QShowNameTip::OnEnter() {
    const QCatPuzzleGame* root = QCatPuzzleGame::Instance();
    IQPropsFeatureManager* view = root ? root->GetQPropsFeatureManager() : nullptr;
    if (view) view->ShowTip(engine::TextTable::Text(textId.GetValue()));
    else engine::Log::Warning("QShowNameTip: there is no close-up view to show the tip on");
    Finish();
}

}  // namespace Qiro
