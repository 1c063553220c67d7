/*
 * Stores the level to resume before asking the director for the title scene. The two steps are
 * independent: without a game root the title is still loaded, just with nothing stored.
 */
#include "game/GameEndCtrl.h"

#include "engine/core/Log.h"
#include "framework/NBDirector.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"

namespace Qiro {

void GameEndCtrl::LoadWelcome() {
    if (QCatPuzzleGame* root = QCatPuzzleGame::Instance()) {
        root->GetQGameSaveDataManager().SetSceneID(kResumeLevel);
    } else {
        engine::Log::Warning("GameEndCtrl: there is no game root; the level to resume is not stored");
    }
    if (Nimbo::NBDirector* director = Nimbo::NBDirector::SP()) director->LoadScene(kTitleScene);
}

}  // namespace Qiro
