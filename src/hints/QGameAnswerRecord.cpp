#include "hints/QGameAnswerRecord.h"

#include "game/QGameSaveDataManager.h"

namespace Qiro {

void QGameAnswerRecord::SetIsSubline(bool value) { m_Progress.SetIsSubline(value); }

void QGameAnswerRecord::SetIsLabelAnswer(bool value) { m_Progress.SetIsLabelAnswer(value); }

}  // namespace Qiro
