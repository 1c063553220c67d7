#include "items/BagPanel.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollRect.h"

namespace Qiro {
namespace {

engine::Routine ScrollToBottom(engine::Ref<engine::ScrollRect> scroll) {
    co_yield engine::NextFrame();
    engine::ScrollRect* list = scroll.Get();
    if (!list) co_return;
    // The cells' layout may not have taken the new cell in yet (it runs with the frame's
    // drawing); the bottom is where it will be once it has.
    if (engine::Canvas* canvas = engine::Canvas::FindFor(list->GetGameObject())) canvas->GetRootCanvas()->UpdateLayout();
    list->SetVerticalNormalizedPosition(0);
}

}  // namespace

void BagPanel::ScrollToBottomNextFrame() {
    if (scrollRect) StartRoutine(ScrollToBottom(scrollRect));
}

}  // namespace Qiro
