#include "minigames/PasswordCtrl.h"

#include "minigames/PasswordBtnBase.h"

namespace Qiro {

void PasswordCtrl::Awake() { Prepare(); }

void PasswordCtrl::OnEnable() {
    if (!IsInit) return;
    Prepare();
    const std::vector<std::string> pieces = arrayPassword;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        auto button = Dic.find(static_cast<int>(k + 1));
        if (button != Dic.end() && button->second) button->second->ResetInput(pieces[k]);
    }
    // A wheel that does not show its piece sends its first face instead; the positions
    // still start from the password.
    arrayPassword = Characters(initPassword);
    ShowEntry();
}

void PasswordCtrl::ShowEntry() {
    if (engine::TextMesh* display = displayPassword.Get()) display->SetText(tempPassword);
}

void PasswordCtrl::InputPassword(int index, std::string_view inputCode, bool checkNow) {
    const Result result = PasswordEntry::InputPassword(index, inputCode, checkNow, displayPassword.Get() != nullptr);
    if (result.showEntry) ShowEntry();
    if (result.matched && obj && !Fuc.empty()) obj->SendMessage(Fuc, Fpar, false);
}

}  // namespace Qiro
