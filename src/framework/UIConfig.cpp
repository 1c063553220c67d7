/*
 * Fills a static map of panel entries keyed by UI id and looks entries up in it. Init has to run
 * before the first lookup, since GetNBUIVo reports any id as missing while the map is empty.
 * SharedInstances::ResetAll empties the map, so Init must run again after it.
 */
#include "framework/UIConfig.h"

#include <atomic>

#include "engine/core/Log.h"
#include "framework/LMUIConfig.h"
#include "framework/SharedInstances.h"

namespace Qiro {

void UIConfig::Init() {
    using Lumo::LMUIConfig;
    using Nimbo::NBUIVo;
    static std::atomic<bool> registered{false};
    bool expected = false;
    // Succeeds for the first Init of a run, so repeated calls add no second release; the release
    // resets the flag for the next run.
    if (registered.compare_exchange_strong(expected, true)) {
        Nimbo::SharedInstances::Register([] {
            m_UIMaps.clear();
            registered = false;
        });
    }
    m_UIMaps.clear();
    for (const NBUIVo& entry : {
             NBUIVo::Create(LMUIConfig::GameUI, "GameUI", 0, false),
             NBUIVo::Create(LMUIConfig::GameWinPanel, "GameWinPanel", 10, false),
             NBUIVo::Create(LMUIConfig::GameLosePanel, "GameLosePanel", 10, false),
             NBUIVo::Create(LMUIConfig::BagItemPanel, "BagItemPanel", 0, false),
             NBUIVo::Create(LMUIConfig::SetUpPanel, "SetUpPanel", 0, false),
             NBUIVo::Create(LMUIConfig::AnswerPanel, "AnswerPanel", 0, false),
             NBUIVo::Create(LMUIConfig::TipPanel, "TipPanel", 0, false),
             NBUIVo::Create(LMUIConfig::BagPanel, "BagPanel", 2, true),
             NBUIVo::Create(LMUIConfig::DialogPanel, "DialogPanel", 1, true),
             NBUIVo::Create(LMUIConfig::GuidePanel, "GuidePanel", 0, true),
             NBUIVo::Create(LMUIConfig::TipADPanel, "TipADPanel", 0, false),
         }) {
        // emplace keeps the existing entry if an id repeats, so the earlier row wins.
        m_UIMaps.emplace(entry.UIID, entry);
    }
}

const Nimbo::NBUIVo* UIConfig::GetNBUIVo(int uiid) {
    auto it = m_UIMaps.find(uiid);
    // The pointer refers into the map and dangles once the map is cleared.
    if (it != m_UIMaps.end()) return &it->second;
    engine::Log::Error(engine::Str("UIConfig: UI id ", uiid, " is not in the UI table"));
    return nullptr;
}

}  // namespace Qiro
