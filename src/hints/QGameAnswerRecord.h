#pragma once
#include "hints/IAnswerRecord.h"

namespace Qiro {

class QGameSaveDataManager;

// The answer lines' flags in the game's progress record, each set written through the
// progress manager.
class QGameAnswerRecord final : public IAnswerRecord {
public:
    explicit QGameAnswerRecord(QGameSaveDataManager& progress) : m_Progress(progress) {}

    void SetIsSubline(bool value) override;
    void SetIsLabelAnswer(bool value) override;

private:
    QGameSaveDataManager& m_Progress;
};

}  // namespace Qiro
