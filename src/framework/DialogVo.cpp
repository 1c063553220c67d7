/*
 * Describes the fields of a dialog record, and extends the keyed table load with a flat list of
 * pointers to the loaded dialogs.
 */
#include "framework/DialogVo.h"

namespace Qiro {

const VoFields<DialogVo>& DialogVo::Fields() {
    static const VoFields<DialogVo> fields = VoFields<DialogVo>("DialogVo")
                                                 .Field("ID", &DialogVo::ID)
                                                 .Field("HeadIndex", &DialogVo::HeadIndex)
                                                 .Field("HeadUrl", &DialogVo::HeadUrl)
                                                 .Field("LangTxt", &DialogVo::LangTxt)
                                                 .Field("LangName", &DialogVo::LangName);
    return fields;
}

bool DialogVoCfgMgr::Init(const engine::TextAsset* text) {
    // A refused second load leaves the existing list as it was.
    if (!CCfg1KeyMgrTemplate::Init(text)) return false;
    AchievementVoLists.clear();
    // Map order makes the list ascend by ID; the pointers refer to m_ItemTable's own records.
    for (const auto& [id, dialog] : m_ItemTable) AchievementVoLists.push_back(&dialog);
    return true;
}

}  // namespace Qiro
