/*
 * Ties an animator's speed to dialog events: the message stops it after asking for a dialog, and
 * the listener added in Awake starts it again.
 */
#include "dialog/QAnimPause_Dialog.h"

#include "engine/core/GameObject.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"

namespace Qiro {

void QAnimPause_Dialog::Awake() {
    mAnimator = GetGameObject().GetComponent<engine::Animator>();
    Nimbo::NBEventManager::SP().AddEvent(
        QConst::E_DialogOver,
        [this](const std::string&, const Nimbo::NBEventArgs&) {
            // The event's arguments are not looked at, so the end of any dialog resumes this
            // animator, and at speed 1 whatever its speed was before.
            if (engine::Animator* animator = mAnimator.Get()) animator->SetSpeed(1);
        },
        this);
}

void QAnimPause_Dialog::OnDestroy() {
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void QAnimPause_Dialog::ShowDialog(int dialogID) {
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_ShowDialog, {dialogID});
    if (engine::Animator* animator = mAnimator.Get()) animator->SetSpeed(0);
}

}  // namespace Qiro
