#pragma once
#include "dialog/IDialogState.h"

namespace Qiro {

// A line shown whole; a tap moves on (DialogStateHide).
class DialogStateOver final : public IDialogState {
public:
    void StartState() override;
    void UpdateState() override;
};

}  // namespace Qiro
