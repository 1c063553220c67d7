#pragma once
#include "hints/IAnswerRecord.h"

namespace Qiro {

class QGameSaveDataManager;

// The answer lines' flags in the game's progress record, written through the progress
// manager: the unlocked flag at every set, the side-line flag when it changes.
class QGameAnswerRecord final : public IAnswerRecord {
public:
    explicit QGameAnswerRecord(QGameSaveDataManager& progress) : m_Progress(progress) {}

    void SetIsSubline(bool value) override;
    void SetIsLabelAnswer(bool value) override;

private:
    QGameSaveDataManager& m_Progress;
};

}  // namespace Qiro
