#include "panels/QAnswerEntry.h"

#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "framework/QConst.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"

namespace Qiro {
namespace {

QGameSaveDataManager* AnswerProgress() {
    QCatPuzzleGame* root = QCatPuzzleGame::Instance();
    return root ? &root->GetQGameSaveDataManager() : nullptr;
}

void ShowUI(int uiid) { Nimbo::NBEventManager::SP().ExecuteEvent(Nimbo::NBUIEvent::UIShow, {uiid}); }

}  // namespace

void QAnswerEntry::Open() {
    const QGameSaveDataManager* progress = AnswerProgress();
    if (progress && progress->IsLabelAnswer()) {
        ShowUI(Lumo::LMUIConfig::AnswerPanel);
        return;
    }
    Nimbo::NBEventManager& events = Nimbo::NBEventManager::SP();
    ShowUI(Lumo::LMUIConfig::TipADPanel);
    // NOTE: the reward may come frames later, after a scene change even; the callback looks
    // the progress up again rather than keeping it.
    Nimbo::NBEventCallback reward = [] {
        ShowUI(Lumo::LMUIConfig::AnswerPanel);
        if (QGameSaveDataManager* unlocked = AnswerProgress()) unlocked->SetIsLabelAnswer(true);
    };
    events.ExecuteEvent(QConst::E_UpdateADCallBack, {std::move(reward), kAD2Answer});
    events.ExecuteEvent(QConst::E_UnSelectBagItem);
}

}  // namespace Qiro
