/*
 * Binds six record field names to the members of a puzzle and mirrors the loaded table as a list
 * of row pointers. The base class does the loading, and the list is rebuilt only once that has
 * succeeded.
 */
#include "framework/MTAnswervo.h"

namespace Qiro {

const VoFields<MTAnswervo>& MTAnswervo::Fields() {
    // Built on the first call and then shared, so the returned reference stays valid for later
    // callers.
    static const VoFields<MTAnswervo> fields = VoFields<MTAnswervo>("MTAnswervo")
                                                   .Field("ID", &MTAnswervo::ID)
                                                   .Field("InitPosArray", &MTAnswervo::InitPosArray)
                                                   .Field("InitIntArray", &MTAnswervo::InitIntArray)
                                                   .Field("AnswerIntArray", &MTAnswervo::AnswerIntArray)
                                                   .Field("AnswerTypeCount", &MTAnswervo::AnswerTypeCount)
                                                   .Field("IsCheckATime", &MTAnswervo::IsCheckATime);
    return fields;
}

bool MTAnswervoCfgMgr::Init(const engine::TextAsset* text) {
    if (!CCfg1KeyMgrTemplate::Init(text)) return false;
    MTAnswervoLists.clear();
    // Follows the table's own iteration order, which gives the list its order. The table keeps
    // ownership of the rows.
    for (const auto& [id, puzzle] : m_ItemTable) MTAnswervoLists.push_back(&puzzle);
    return true;
}

}  // namespace Qiro
