/*
 * Runs the guide from a step number kept in the progress record, not in this object. A push event
 * raises the number and calls UpdateGuide; after a restart Awake calls it with the stored number,
 * which is how the guide resumes. UpdateGuide turns the step into mask, pointer and text, and ends
 * the guide once the step runs past targetRect.
 */
#include "hints/QGuideCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/widgets/LocalizedText.h"
#include "engine/widgets/RectTransform.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"
#include "hints/XGuideImage.h"

namespace Qiro {

QGameSaveDataManager* QGuideCtrl::SaveData() {
    QCatPuzzleGame* root = QCatPuzzleGame::Instance();
    return root ? &root->GetQGameSaveDataManager() : nullptr;
}

// Steps 0, 3 and anything from 8 up give nullptr, and the delayed restore then sends no message.
const char* QGuideCtrl::RestoreState(int step) {
    if (step == 1 || step == 2) return kOpenLeft;
    if (step >= 4 && step <= 7) return kOpenRight;
    return nullptr;
}

void QGuideCtrl::Awake() {
    Nimbo::NBEventManager::SP().AddEvent(
        QConst::E_PushGuide, [this](const std::string& tag, const Nimbo::NBEventArgs& args) { PushGuideFunc(tag, args); }, this);
    const QGameSaveDataManager* save = SaveData();
    // The listener is already added at this point, so a guide still at -1 shows nothing but can
    // receive its first push.
    if (!save || save->IsGuide() || save->GuideStep() == -1) return;
    // The step is passed by value: a push during the delay does not change which state is
    // restored.
    StartRoutine(RestoreAfterDelay(save->GuideStep()), "GuideRestore");
    UpdateGuide();
}

void QGuideCtrl::OnDestroy() {
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

engine::Routine QGuideCtrl::RestoreAfterDelay(int step) {
    co_yield engine::WaitForSeconds(kRestoreDelay);
    if (const char* state = RestoreState(step)) GetGameObject().SendMessage("SetState", std::string(state));
}

void QGuideCtrl::UpdateGuide() {
    QGameSaveDataManager* save = SaveData();
    if (!save) return;
    const int step = save->GuideStep();
    if (step < 0) return;
    // With 8 targets the steps run from 0 to 7, and the push that makes it 8 ends the guide here.
    if (static_cast<std::size_t>(step) >= targetRect.size()) {
        save->SetIsGuide(true);
        Nimbo::NBEventManager::SP().RemoveAllEvent(this);
        GetGameObject().SetActive(false);
        return;
    }
    engine::RectTransform* pointer = trans.Get();
    XGuideImage* mask = imgMask.Get();
    engine::RectTransform* target = targetRect[static_cast<std::size_t>(step)].Get();
    // NOTE: a mask without its hole would swallow every tap, so a step whose target is
    // missing shows no mask: the player can still do it, and the guide goes on.
    if (!target) {
        engine::Log::Warning(engine::Str("QGuideCtrl on '", GetGameObject().GetName(), "': step ", step,
                                         " has no target (targetRect[", step, "]); the step shows no mask"));
    }
    if (pointer) pointer->GetGameObject().SetActive(target != nullptr);
    if (mask) {
        mask->GetGameObject().SetActive(target != nullptr);
        mask->UpdateClickZone(target);
    }
    if (pointer && target) pointer->SetPosition(target->GetPosition());
    // tipIds may be shorter than targetRect; a step beyond its end leaves the text untouched.
    if (engine::LocalizedText* text = tipTxt.Get(); text && static_cast<std::size_t>(step) < tipIds.size()) {
        text->SetTextId(tipIds[static_cast<std::size_t>(step)]);
    }
}

void QGuideCtrl::PushGuideFunc(const std::string&, const Nimbo::NBEventArgs&) {
    QGameSaveDataManager* save = SaveData();
    if (!save || save->IsGuide()) return;
    // The first push turns -1 into 0. The step must be stored before UpdateGuide, which reads it
    // back from the record.
    save->SetGuideStep(save->GuideStep() + 1);
    UpdateGuide();
}

}  // namespace Qiro
