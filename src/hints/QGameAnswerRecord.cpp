#include "hints/QGameAnswerRecord.h"

#include "game/QGameSaveDataManager.h"

namespace Qiro {

void QGameAnswerRecord::SetIsSubline(bool value) {
    // The line made at every start is the one the record already says: the file holds it,
    // and is left as it is.
    if (m_Progress.IsSubline() != value) m_Progress.SetIsSubline(value);
}

void QGameAnswerRecord::SetIsLabelAnswer(bool value) { m_Progress.SetIsLabelAnswer(value); }

}  // namespace Qiro
