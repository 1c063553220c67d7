/*
 * Holds controller factories by UI id and runs them when the launch step asks. SetFactory must
 * come before RegisterLaunchPanels, since a factory set later makes no controller unless that step
 * runs again. Registration follows kLaunchOrder, not the key order of the map.
 */
#include "ui/NBUIPanels.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Log.h"
#include "framework/LMUIConfig.h"
#include "framework/UIConfig.h"
#include "ui/NBUIBaseCtrl.h"
#include "ui/NBUIMananger.h"

namespace Nimbo {
namespace {

using Lumo::LMUIConfig;
constexpr std::array<int, 7> kLaunchOrder{LMUIConfig::GameUI,     LMUIConfig::BagPanel,   LMUIConfig::SetUpPanel,
                                          LMUIConfig::AnswerPanel, LMUIConfig::DialogPanel, LMUIConfig::GuidePanel,
                                          LMUIConfig::TipADPanel};

std::map<int, NBUIPanels::Factory>& Factories() {
    // Built on first use, so factories can be set even during static initialisation of other
    // source files.
    static std::map<int, NBUIPanels::Factory> factories;
    return factories;
}

}  // namespace

bool NBUIPanels::SetFactory(int uiid, Factory factory) {
    if (std::find(kLaunchOrder.begin(), kLaunchOrder.end(), uiid) == kLaunchOrder.end()) {
        engine::Log::Error(engine::Str("NBUIPanels: UI id ", uiid, " is not one of the panels registered at launch"));
        return false;
    }
    Factories().insert_or_assign(uiid, std::move(factory));
    return true;
}

bool NBUIPanels::HasFactory(int uiid) { return Factories().contains(uiid); }

void NBUIPanels::RemoveFactory(int uiid) { Factories().erase(uiid); }

void NBUIPanels::RegisterLaunchPanels(NBUIMananger& manager) {
    for (int uiid : kLaunchOrder) {
        auto it = Factories().find(uiid);
        // A std::function may be empty, and calling an empty one throws std::bad_function_call, so
        // such a panel is skipped like one without a factory.
        if (it == Factories().end() || !it->second) continue;
        const NBUIVo* entry = Qiro::UIConfig::GetNBUIVo(uiid);
        if (!entry) continue;
        manager.RegisterUICtrl(uiid, it->second(*entry));
    }
}

}  // namespace Nimbo
