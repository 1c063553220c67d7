/*
 * Makes the hint action known to the type registry and plugs the answer manager into the game root
 * through a creation hook.
 */
#include "hints/HintsInstall.h"

#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/AnswerVo.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"
#include "hints/QGameAnswerRecord.h"
#include "hints/QPushAnswer.h"
#include "hints/QPushAnswerManager.h"

namespace Qiro {

void RegisterHintsTypes() {
    static bool registered = false;
    if (registered) return;
    // Later calls return early, so the type is registered once.
    registered = true;
    engine::TypeRegistry::Get().Plain<QPushAnswer>("QPushAnswer").Field("nodeIndex", &QPushAnswer::nodeIndex);
}

void InstallHints(engine::Engine&) {
    RegisterHintsTypes();
    QCatPuzzleGame::Hooks().createPushAnswerManager = [](QCatPuzzleGame& root) -> std::unique_ptr<IQPushAnswerManager> {
        // The manager keeps a pointer to this table and a reference to the progress manager, so
        // both must outlive it.
        return std::make_unique<QPushAnswerManager>(std::make_unique<QGameAnswerRecord>(root.GetQGameSaveDataManager()),
                                                    AnswerVoCfgMgr::SP().ItemTable());
    };
}

}  // namespace Qiro
