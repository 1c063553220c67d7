#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/CCfg1KeyMgrTemplate.h"
#include "framework/ITabItem.h"
#include "framework/LangText.h"
#include "framework/VoFields.h"

namespace Qiro {

// A level: one playable scene, listed by id in "Configs/LevelCfg".
class LevelVo : public ITabItemWith1Key<int> {
public:
    int ID = 0;
    std::string SceneUrl;  // the scene to load for the level
    int AnswerID = 0;
    LangText LangTxt;  // the level's display name

    int GetKey1() const override { return ID; }
    const std::string& GetLang(std::string_view lang) const { return LangTxt.Get(lang); }
    // A copy; the language map is shared.
    LevelVo Clone() const { return *this; }

    static const VoFields<LevelVo>& Fields();
};

// The level table, with the levels also listed in ascending id.
class LevelVoCfgMgr : public CCfg1KeyMgrTemplate<LevelVoCfgMgr, int, LevelVo> {
public:
    static constexpr const char* kName = "LevelVoCfgMgr";
    bool Init(const engine::TextAsset* text) override;

    std::vector<const LevelVo*> LevelVoLists;
};

}  // namespace Qiro
