#pragma once
#include "engine/core/Ref.h"
#include "engine/serial/Template.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollRect.h"
#include "ui/NBUIBaseView.h"

namespace Qiro {

// The bag panel's view: the column of cells at the side of the screen. Its own rect is
// the layer dragged item icons go under. Which cells exist and what they hold is the
// controller's (BagPanelCtrl); the view holds the parts set in its template.
class BagPanel : public Nimbo::NBUIBaseView {
public:
    static constexpr int kDefaultItemCount = 4;

    int itemCount = kDefaultItemCount;             // cells that always exist
    engine::Ref<engine::Template> mItem;           // the cell template (RoomBagItem on its root)
    engine::Ref<engine::RectTransform> parentTrans;  // the cells' parent, inside the scroll area
    engine::Ref<engine::ScrollRect> scrollRect;

    // Moves the scroll area to its bottom one frame later, once the cells' layout has
    // taken a new cell in.
    void ScrollToBottomNextFrame();
};

}  // namespace Qiro
