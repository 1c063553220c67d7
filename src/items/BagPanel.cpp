#include "items/BagPanel.h"

#include "engine/widgets/ScrollRect.h"

namespace Qiro {
namespace {

engine::Routine ScrollToBottom(engine::Ref<engine::ScrollRect> scroll) {
    co_yield engine::NextFrame();
    if (engine::ScrollRect* list = scroll.Get()) list->SetVerticalNormalizedPosition(0);
}

}  // namespace

void BagPanel::ScrollToBottomNextFrame() {
    if (scrollRect) StartRoutine(ScrollToBottom(scrollRect));
}

}  // namespace Qiro
