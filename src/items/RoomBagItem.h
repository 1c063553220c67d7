#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventHandlers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/BagItemVo.h"
#include "input/IDrag.h"
#include "input/MSDragComponent.h"

namespace Qiro {

// One cell of the bag column: shows an item's icon, its combine hint and its count, and
// the selection highlight. A tap on a filled cell asks the bag to select it ("SelectItem"
// with the cell's index and the item); a sideways drag through its MSDragComponent drags
// the item's icon into the room (IDrag). The cell keeps its own copy of the item's row,
// so what it shows and drags never points into the bag.
// The bag's controller decides what a cell holds and whether it is selected; the cell
// only shows it and tells the rest of the game (the close-up view, the dialog) when it is
// selected or deselected.
class RoomBagItem : public engine::Component, public engine::IPointerClickHandler, public Nimbo::IDrag {
public:
    // The drag icon of an item without its own (CustomPrefab).
    static constexpr const char* kDefaultDragItem = "DragItem";

    engine::Ref<engine::Image> m_Image;        // the item's icon
    engine::Ref<engine::Image> mHCImg;         // the combine hint
    engine::Ref<engine::Text> m_NumTxt;        // the count
    engine::Ref<engine::GameObject> m_NumBg;   // shown and hidden with the count; optional
    engine::Ref<engine::Image> m_SelectImage;  // the selection highlight
    engine::Ref<Nimbo::MSDragComponent> DragC;

    // Shows the item: icon, combine hint, count; dragging allowed.
    void Init(const BagItemVo& vo);
    // Empty: no item, not selected, nothing shown, no dragging.
    void Clear();
    // Shows the count on the badge when above 1; a count of 0 or less uses the item up.
    void SetCount(int count);

    // Selected: the close-up opens (and the item's dialog starts), the highlight shows.
    void Select();
    // Deselected: the highlight hides and the close-up closes.
    void UnSelect();
    // Deselected silently: the highlight hides, nothing is told.
    void ClearSelect();
    // Asks for this cell to be selected, unless it is empty or already selected.
    void DropSelect();

    const BagItemVo* GetVo() const { return m_Vo ? &*m_Vo : nullptr; }
    int GetPileNum() const { return m_PileNum; }
    bool IsSelect() const { return m_IsSelect; }
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

    // Takes the MSDragComponent of its own object when none is set.
    void Awake() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The icon (CustomPrefab, else "DragItem") under the bag's drag layer and the drag's
    // record; nullptr, with a diagnostic, when the icon cannot be made.
    std::shared_ptr<Nimbo::DragDataInfo> StartDrag() override;

private:
    void ShowHighlight(bool show);
    void PostSelectItem();

    std::optional<BagItemVo> m_Vo;
    int m_PileNum = 0;
    bool m_IsSelect = false;
    int m_index = 0;
};

}  // namespace Qiro
