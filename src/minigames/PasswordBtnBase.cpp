/*
 * Links a button to the controller on its direct parent. Without one, Send drops the piece; with
 * one, the piece goes out with checkNow false, leaving the decision to check to the controller.
 */
#include "minigames/PasswordBtnBase.h"

#include "engine/core/GameObject.h"
#include "minigames/PasswordCtrlBase.h"

namespace Qiro {

void PasswordBtnBase::FindRoot(bool enrol) {
    engine::GameObject* parent = GetGameObject().GetParentObject();
    root = engine::Ref<PasswordCtrlBase>(parent ? parent->GetComponent<PasswordCtrlBase>() : nullptr);
    if (enrol && root) root->DicADD(index, *this);
}

void PasswordBtnBase::Send(std::string_view code) {
    if (PasswordCtrlBase* lock = root.Get()) lock->InputPassword(index, code, false);
}

}  // namespace Qiro
