/*
 * Binds four record field names to the members of a level and, after a successful table load,
 * rebuilds a list of pointers to the rows held in the table.
 */
#include "framework/LevelVo.h"

namespace Qiro {

const VoFields<LevelVo>& LevelVo::Fields() {
    static const VoFields<LevelVo> fields = VoFields<LevelVo>("LevelVo")
                                                .Field("ID", &LevelVo::ID)
                                                .Field("SceneUrl", &LevelVo::SceneUrl)
                                                .Field("AnswerID", &LevelVo::AnswerID)
                                                .Field("LangTxt", &LevelVo::LangTxt);
    return fields;
}

bool LevelVoCfgMgr::Init(const engine::TextAsset* text) {
    if (!CCfg1KeyMgrTemplate::Init(text)) return false;
    // Emptied first so that a second load does not append to the first load's entries.
    LevelVoLists.clear();
    // The list does not own the levels: its pointers hold only while the rows stay in m_ItemTable.
    for (const auto& [id, level] : m_ItemTable) LevelVoLists.push_back(&level);
    return true;
}

}  // namespace Qiro
