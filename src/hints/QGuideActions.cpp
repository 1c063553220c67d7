/*
 * Lets room state machines push, end and watch the guide through the shared event manager and
 * progress record. Three actions finish inside OnEnter; the selection wait instead listens from
 * OnEnter until OnExit.
 */
#include "hints/QGuideActions.h"

#include "framework/BagItemVo.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"

namespace Qiro {

void QPushGuide::OnEnter() {
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_PushGuide);
    Finish();
}

void QGuideOver::OnEnter() {
    Nimbo::NBEventManager::SP().ExecuteEvent(kGuideOver);
    Finish();
}

void QGuideAtStep::OnEnter() {
    const QCatPuzzleGame* root = QCatPuzzleGame::Instance();
    const QGameSaveDataManager* save = root ? &root->GetQGameSaveDataManager() : nullptr;
    // A finished guide, a different step or an unset Event sends nothing, but the action still
    // finishes.
    if (save && !save->IsGuide() && save->GuideStep() == step.GetValue() && !Event.IsNone()) SendEvent(Event);
    Finish();
}

void QWaitSelectItem::OnEnter() {
    Nimbo::NBEventManager::SP().AddEvent(
        QConst::E_ShowDJFeature,
        [this](const std::string& tag, const Nimbo::NBEventArgs& args) {
            BagItemVo* item = nullptr;
            bool selected = false;
            // Deselections and other items are ignored, and the wait goes on.
            if (!args.Read(tag, item, selected) || !selected || !item || item->ID != ItemID.GetValue()) return;
            if (!Event.IsNone()) SendEvent(Event);
        },
        this);
}

// The listener captures this, so it must not outlast the state.
void QWaitSelectItem::OnExit() {
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveEvent(QConst::E_ShowDJFeature, this);
}

}  // namespace Qiro
