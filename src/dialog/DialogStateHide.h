#pragma once
#include "dialog/IDialogState.h"

namespace Qiro {

// Moving on from a complete line: to the next line (the panel is shown again, which
// types it), or, after the last line or before an empty one, the end of the dialog: the
// panel hides and "E_DialogOver" is posted.
class DialogStateHide final : public IDialogState {
public:
    void StartState() override;
};

}  // namespace Qiro
