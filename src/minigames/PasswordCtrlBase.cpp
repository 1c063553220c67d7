/*
 * Keeps the map from password position to button, through which a controller can reach its
 * buttons.
 */
#include "minigames/PasswordCtrlBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/QDebug.h"
#include "minigames/PasswordBtnBase.h"

namespace Qiro {

void PasswordCtrlBase::DicADD(int index, PasswordBtnBase& button) {
    if (index == 0) return;
    auto [slot, added] = Dic.try_emplace(index, &button);
    if (added) return;
    if (slot->second) {
        QDebug::LogWarning(engine::Str("a second lock button at position ", index, ": '", button.GetGameObject().GetName(), "'"), this);
        return;
    }
    // The position is known but its reference is empty, so the new button takes it over without a
    // warning.
    slot->second = engine::Ref<PasswordBtnBase>(&button);
}

}  // namespace Qiro
