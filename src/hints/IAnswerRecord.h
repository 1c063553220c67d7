#pragma once

namespace Qiro {

// The two flags of the progress record that the answer lines set beside the position
// itself. A set writes the record (the position with it) to the user data file.
class IAnswerRecord {
public:
    virtual ~IAnswerRecord() = default;
    // Whether the position is on a side line (AnswerData::isSubline).
    virtual void SetIsSubline(bool value) = 0;
    // Whether the answer of the current step is unlocked.
    virtual void SetIsLabelAnswer(bool value) = 0;
};

}  // namespace Qiro
