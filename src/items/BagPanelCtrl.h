#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/NBEventArgs.h"
#include "items/BagPanel.h"
#include "ui/NBUICtrlTemplate.h"

namespace Qiro {

class BagItemVo;
class LiveBag;
class RoomBagItem;

// The bag: the rules for adding, stacking, combining, using up and selecting the items the
// player carries, kept in the live bag of the game root (QCatPuzzleGame::GetPropVoDic),
// and the cells of its panel that show them (UI id 2, view BagPanel). It listens from its
// creation at launch: "BagAddItem", "UseItem", "SelectItem", "ClearSelectItem" and
// "E_UnSelectBagItem". Every change of the bag refreshes the cells, which empties the
// selection, and posts "E_SaveData"; adding and using also write "PmData.Qiro".
//
// The rules run whether or not the panel is up: an item picked up before the panel's view
// exists is in the bag all the same, and the view shows it once it is made. An item or a
// combination product without a row in the item table is refused with a diagnostic before
// anything is used up, and a chain of combinations stops after kMaxCombineDepth links, so
// that bad tables neither lose items nor loop.
class BagPanelCtrl : public Nimbo::NBUICtrlTemplate<BagPanel> {
public:
    static constexpr int kMaxCombineDepth = 16;

    explicit BagPanelCtrl(Nimbo::NBUIVo uivo);
    ~BagPanelCtrl() override;

    void created() override;
    void destoryed() override;

    void onAddItem(const Nimbo::NBEventArgs& args);
    void onUseItem(const Nimbo::NBEventArgs& args);
    void onSelectItem(const Nimbo::NBEventArgs& args);
    void onClearSelectItem();
    void UnSelectBagItem();
    // The click-to-use path: true when `itemId` is the selected item; then, with
    // `isDelect`, one of it is used up (without writing "PmData.Qiro").
    bool onRoomUseItem(int itemId, bool isDelect);
    // Empties the selection, rebuilds the cells, stores the bag ("E_SaveData").
    void RefreshBagPanel();
    void RefreshBags();

    int SelectedItemId() const { return m_itemid; }
    int SelectedIndex() const { return m_selectIndex; }
    // The cells in display order; empty while the view is not up.
    const std::vector<engine::Ref<RoomBagItem>>& Cells() const { return mBagItemList; }

    // The bag's controller; nullptr when the bag panel is not registered.
    static BagPanelCtrl* Find();
    // Writes "PmData.Qiro" (the rooms' states as they are now).
    static void WritePmData();

private:
    // The live bag of the game root; nullptr before the game root exists.
    static LiveBag* Dic();
    void AddOne(int id);
    void combineItem(const BagItemVo& vo);
    // Takes `count` of the item; false when the bag does not hold it.
    bool TakeFromBag(int id, int count);
    RoomBagItem* CreateBagItem(int index, bool isBottom);
    RoomBagItem* Cell(int index) const;
    void ForgetSelection();

    int m_itemid = 0;
    int m_selectIndex = -1;
    std::vector<engine::Ref<RoomBagItem>> mBagItemList;
    int m_CombineDepth = 0;
    bool m_Refreshing = false;
    bool m_RefreshAgain = false;
};

}  // namespace Qiro
