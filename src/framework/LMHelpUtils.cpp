#include "framework/LMHelpUtils.h"

#include <atomic>

#include "framework/SharedInstances.h"

namespace Lumo {

const char* LMHelpUtils::LanguageCode(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::Chinese:
        case engine::SystemLanguage::ChineseSimplified: return "zh-cn";
        case engine::SystemLanguage::ChineseTraditional: return "zh-hk";
        case engine::SystemLanguage::Japanese: return "jp";
        case engine::SystemLanguage::Korean: return "ko";
        default: return "en";
    }
}

void LMHelpUtils::SetItemDragLayer(engine::Transform* layer) {
    static std::atomic<bool> registered{false};
    s_ItemDragLayer = engine::Ref<engine::Transform>(layer);
    bool expected = false;
    if (layer && registered.compare_exchange_strong(expected, true)) {
        Nimbo::SharedInstances::Register([] {
            s_ItemDragLayer.Reset();
            registered = false;
        });
    }
}

}  // namespace Lumo
