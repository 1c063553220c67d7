/*
 * Connects the settings view's buttons to the progress record, the scene director and the answer
 * entry. The handlers are attached in created and removed in destoryed, and showed refreshes the
 * view from the record on each show. The record is looked up anew for each use and never kept.
 */
#include "panels/SetUpPanelCtrl.h"

#include "framework/NBDirector.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"
#include "panels/QAnswerEntry.h"
#include "ui/NBPanelZoom.h"

namespace Qiro {
namespace {

constexpr const char* kTitleScene = "Welcome";

// Null while there is no game root; the toggle then keeps its look and a click on it stores
// nothing.
QGameSaveDataManager* SettingsProgress() {
    QCatPuzzleGame* root = QCatPuzzleGame::Instance();
    return root ? &root->GetQGameSaveDataManager() : nullptr;
}

}  // namespace

void SetUpPanelCtrl::created() {
    SetUpPanel& view = *View();
    // The lambda captures this controller, and the second argument names it as the owner, which is
    // what DisconnectOwner matches in destoryed. Without that, a click after the controller is
    // gone would call into a dead object.
    if (Nimbo::NBButtonScale* home = view.HomeBtn.Get()) home->onClick.Connect([this] { OnClickHome(); }, this);
    if (Nimbo::NBButtonScale* answer = view.AnswerBtn.Get()) answer->onClick.Connect([this] { OnClickAnswer(); }, this);
    if (Nimbo::NBButtonToggle* sound = view.SoundToggle.Get()) sound->onClick.Connect([this](bool off) { OnClickSound(off); }, this);
}

void SetUpPanelCtrl::destoryed() {
    SetUpPanel* view = View();
    if (!view) return;
    if (Nimbo::NBButtonScale* home = view->HomeBtn.Get()) home->onClick.DisconnectOwner(this);
    if (Nimbo::NBButtonScale* answer = view->AnswerBtn.Get()) answer->onClick.DisconnectOwner(this);
    if (Nimbo::NBButtonToggle* sound = view->SoundToggle.Get()) sound->onClick.DisconnectOwner(this);
}

void SetUpPanelCtrl::showed() {
    SetUpPanel* view = View();
    if (Nimbo::NBButtonToggle* sound = view->SoundToggle.Get()) {
        if (const QGameSaveDataManager* progress = SettingsProgress()) sound->SetIsDisable(progress->IsSound());
    }
    if (engine::RectTransform* box = view->Box.Get()) Nimbo::NBPanelZoom::ZoomIn(*box, kZoomSeconds);
}

void SetUpPanelCtrl::OnClickHome() {
    if (Nimbo::NBDirector* director = Nimbo::NBDirector::SP()) director->LoadScene(kTitleScene);
}

void SetUpPanelCtrl::OnClickSound(bool off) {
    if (QGameSaveDataManager* progress = SettingsProgress()) progress->SwitchSound(off);
}

void SetUpPanelCtrl::OnClickAnswer() {
    // The panel closes first, so the answer or video-tip panel is requested after it. Open is
    // static and uses nothing of this controller.
    if (SetUpPanel* view = View()) view->CloseView();
    QAnswerEntry::Open();
}

}  // namespace Qiro
