/*
 * Routes a button's click to a wheel or to a lock, looked up once on the parent object at start.
 * Add and Sub look for a PasswordBtn, the other input types for a PasswordCtrlBase, and Act calls
 * whichever was found. Without a parent the click is never connected, and without the wanted
 * component Act does nothing.
 */
#include "minigames/ExternalBtn.h"

#include "engine/core/GameObject.h"
#include "minigames/PasswordBtn.h"
#include "minigames/PasswordCtrlBase.h"
#include "minigames/PasswordEntry.h"

namespace Qiro {

void ExternalBtn::OnStart() {
    engine::GameObject* parent = GetGameObject().GetParentObject();
    if (!parent) return;
    if (inputType == InputType::Add || inputType == InputType::Sub) {
        m_Wheel = engine::Ref<PasswordBtn>(parent->GetComponent<PasswordBtn>());
    } else {
        m_Lock = engine::Ref<PasswordCtrlBase>(parent->GetComponent<PasswordCtrlBase>());
    }
    m_OnClick.Connect([this] { Act(); }, this);
}

void ExternalBtn::Act() {
    if (PasswordBtn* wheel = m_Wheel.Get()) {
        // OnStart looks for a wheel only for Add and Sub, so anything but Add means a step down.
        wheel->Click(inputType == InputType::Add);
        return;
    }
    PasswordCtrlBase* lock = m_Lock.Get();
    if (!lock) return;
    switch (inputType) {
        case InputType::IsOK:
            lock->InputPassword(PasswordEntry::kKey, {}, true);
            break;
        case InputType::Clear:
            lock->InputPassword(PasswordEntry::kClear, {}, false);
            break;
        case InputType::Delete:
            lock->InputPassword(PasswordEntry::kDelete, {}, false);
            break;
        case InputType::InputCode:
            lock->InputPassword(PasswordEntry::kKey, InputCode, false);
            break;
        case InputType::Add:
        case InputType::Sub:
            break;
    }
}

}  // namespace Qiro
