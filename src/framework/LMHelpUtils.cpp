/*
 * Stores the drag layer and arranges for it to be dropped when the shared instances are reset.
 */
#include "framework/LMHelpUtils.h"

#include <atomic>

#include "framework/SharedInstances.h"

namespace Lumo {

void LMHelpUtils::SetItemDragLayer(engine::Transform* layer) {
    static std::atomic<bool> registered{false};
    s_ItemDragLayer = engine::Ref<engine::Transform>(layer);
    bool expected = false;
    // Passing null just clears the reference; the first real layer after a reset registers the
    // cleanup.
    if (layer && registered.compare_exchange_strong(expected, true)) {
        Nimbo::SharedInstances::Register([] {
            s_ItemDragLayer.Reset();
            registered = false;
        });
    }
}

}  // namespace Lumo
