#pragma once
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"

namespace Qiro {

// Where the mini-games keep their positions: the game root's progress record; nullptr
// before the game root exists (a scene loaded without the game).
inline QGameSaveDataManager* MinigamesSaveStore() {
    QCatPuzzleGame* game = QCatPuzzleGame::Instance();
    return game ? &game->GetQGameSaveDataManager() : nullptr;
}

}  // namespace Qiro
