#pragma once
#include <string>

#include "dialog/QDialogVo.h"

namespace Qiro {

// The reading position in the dialog being shown. With the indent on, the first line
// asked for gets two ideographic spaces in front, once per dialog.
class DialogContent {
public:
    DialogContent(QDialogVo dialog, bool retract) : index(dialog.index), mQDialogVo(std::move(dialog)), m_Retract(retract) {}

    bool HasNext() const { return index < static_cast<int>(mQDialogVo.dialogItems.size()) - 1; }
    // Moves to the next line and returns its text.
    // NOTE: callers check HasNext first.
    const std::string& NextContent();
    // The current line, indented the first time this is called.
    const QDialogItem& GetCurrentContent();

    int index;
    QDialogVo mQDialogVo;
    bool mIsRetract = false;

private:
    bool m_Retract;
};

}  // namespace Qiro
