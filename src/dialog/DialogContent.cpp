/*
 * Walks a dialog's lines by index and writes the indent into the stored text itself, so later
 * reads of that line keep it and no second one is added.
 */
#include "dialog/DialogContent.h"

#include "framework/QConst.h"

namespace Qiro {

const std::string& DialogContent::NextContent() {
    ++index;
    return mQDialogVo.dialogItems[static_cast<std::size_t>(index)].content;
}

const QDialogItem& DialogContent::GetCurrentContent() {
    QDialogItem& item = mQDialogVo.dialogItems[static_cast<std::size_t>(index)];
    if (!mIsRetract) {
        if (m_Retract) item.content.insert(0, QConst::O_DialogRetract);
        mIsRetract = true;
    }
    return item;
}

}  // namespace Qiro
