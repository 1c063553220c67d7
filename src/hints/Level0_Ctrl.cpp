/*
 * Requests the guide panel by event while the guide flag is unset, then sets the flag, so later
 * calls return early and the step guide ignores further pushes.
 */
#include "hints/Level0_Ctrl.h"

#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"

namespace Qiro {

void Level0_Ctrl::JudgeGuide() {
    QCatPuzzleGame* root = QCatPuzzleGame::Instance();
    if (!root || root->GetQGameSaveDataManager().IsGuide()) return;
    Nimbo::NBEventManager::SP().ExecuteEvent(Nimbo::NBUIEvent::UIShow, {Lumo::LMUIConfig::GuidePanel});
    root->GetQGameSaveDataManager().SetIsGuide(true);
}

}  // namespace Qiro
