/*
 * Binds names to the members of AnswerVo in one list.
 */
#include "framework/AnswerVo.h"

namespace Qiro {

// The list is built on the first call and shared by later ones, so the returned reference stays
// valid until the program's static objects are destroyed.
const VoFields<AnswerVo>& AnswerVo::Fields() {
    static const VoFields<AnswerVo> fields = VoFields<AnswerVo>("AnswerVo")
                                                 .Field("id", &AnswerVo::id)
                                                 .Field("TipImg", &AnswerVo::TipImg)
                                                 .Field("NodeID", &AnswerVo::NodeID)
                                                 .Field("GroupID", &AnswerVo::GroupID)
                                                 .Field("SublineID", &AnswerVo::SublineID)
                                                 .Field("LangTxt", &AnswerVo::LangTxt);
    return fields;
}

}  // namespace Qiro
