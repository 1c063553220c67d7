#pragma once
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "minigames/IYZMM.h"

namespace Qiro {

class PasswordBtnBase;

// Base of the lock controllers: the buttons registered under their index. It takes no
// input itself.
class PasswordCtrlBase : public engine::Component, public IYZMM {
public:
    std::map<int, engine::Ref<PasswordBtnBase>> Dic;

    // Registers a button under its index; index 0 is not registered, and of two buttons
    // with one index the first stays (the second still sends its pieces).
    void DicADD(int index, PasswordBtnBase& button);
    void InputPassword(int /*index*/, std::string_view /*inputCode*/, bool /*checkNow*/) override {}
};

}  // namespace Qiro
