/*
 * Binds the record's JSON member names to its fields, once, on first use.
 */
#include "framework/TipVo.h"

namespace Qiro {

const VoFields<TipVo>& TipVo::Fields() {
    static const VoFields<TipVo> fields =
        VoFields<TipVo>("TipVo").Field("LevelID", &TipVo::LevelID).Field("LangTxt", &TipVo::LangTxt);
    return fields;
}

}  // namespace Qiro
