/*
 * Turns bag events into changes of the live bag and fits the panel's cells to the result. Adding
 * goes through AddOne and using up through TakeFromBag; both lead to RefreshBagPanel, which drops
 * the selection, refits the cells and posts the save event. The live bag decides and the cells
 * only mirror it by position, so a selection, held as cell index plus item id, must not outlive a
 * refresh. A combination is carried out by posting the same use and add events again, so the
 * handlers run nested inside one another; the depth counter and the two refresh flags exist for
 * that.
 */
#include "items/BagPanelCtrl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/Instantiate.h"
#include "engine/widgets/RectTransform.h"
#include "framework/BagItemCombineVo.h"
#include "framework/BagItemVo.h"
#include "framework/LMEvent.h"
#include "framework/LMHelpUtils.h"
#include "framework/LMUIConfig.h"
#include "framework/QConst.h"
#include "game/LiveBag.h"
#include "game/QCatPuzzleGame.h"
#include "game/QPMSaveDataManager.h"
#include "items/RoomBagItem.h"
#include "ui/NBUIMananger.h"

namespace Qiro {

// Each handler captures this and is registered with this as its owner, which is what lets the
// destructor remove them in one call. A new subscription here must pass the owner too.
BagPanelCtrl::BagPanelCtrl(Nimbo::NBUIVo uivo) : NBUICtrlTemplate(std::move(uivo)) {
    Nimbo::NBEventManager& bus = Nimbo::NBEventManager::SP();
    bus.AddEvent(Lumo::LMEvent::BagAddItem, [this](const std::string&, const Nimbo::NBEventArgs& args) { onAddItem(args); }, this);
    bus.AddEvent(Lumo::LMEvent::UseItem, [this](const std::string&, const Nimbo::NBEventArgs& args) { onUseItem(args); }, this);
    bus.AddEvent(Lumo::LMEvent::SelectItem, [this](const std::string&, const Nimbo::NBEventArgs& args) { onSelectItem(args); }, this);
    bus.AddEvent(Lumo::LMEvent::ClearSelectItem, [this](const std::string&, const Nimbo::NBEventArgs&) { onClearSelectItem(); }, this);
    bus.AddEvent(QConst::E_UnSelectBagItem, [this](const std::string&, const Nimbo::NBEventArgs&) { UnSelectBagItem(); }, this);
}

// The handlers must not outlive the controller they capture. The check covers the event manager
// having gone first.
BagPanelCtrl::~BagPanelCtrl() {
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

LiveBag* BagPanelCtrl::Dic() {
    QCatPuzzleGame* root = QCatPuzzleGame::Instance();
    return root ? &root->GetPropVoDic() : nullptr;
}

BagPanelCtrl* BagPanelCtrl::Find() {
    return Nimbo::NBUIMananger::HasInstance() ? Nimbo::NBUIMananger::SP().GetUICtrl<BagPanelCtrl>(Lumo::LMUIConfig::BagPanel) : nullptr;
}

void BagPanelCtrl::WritePmData() {
    if (QCatPuzzleGame* root = QCatPuzzleGame::Instance()) root->GetQPMSaveManager().WritePmDataToFile();
}

// The drag layer is set before the template check, so it is there even when no cells can be made.
// The fixed cells are made empty, then RefreshBags fills them with whatever the bag already holds.
void BagPanelCtrl::created() {
    BagPanel* view = View();
    Lumo::LMHelpUtils::SetItemDragLayer(&view->GetTransform());
    mBagItemList.clear();
    ForgetSelection();
    if (!view->mItem || !view->parentTrans) {
        engine::Log::Error(engine::Str("BagPanel '", view->GetGameObject().GetName(), "': ", !view->mItem ? "mItem" : "parentTrans",
                                       " is not set; the bag shows no cells"));
        return;
    }
    for (int i = 0; i < view->itemCount; ++i) CreateBagItem(i, false);
    RefreshBags();
}

// Lets go of the cells without touching the bag. The drag layer is reset only while it is still
// this view's, so a layer set by another view since then stays.
void BagPanelCtrl::destoryed() {
    mBagItemList.clear();
    ForgetSelection();
    if (BagPanel* view = View(); view && Lumo::LMHelpUtils::GetItemDragLayer() == &view->GetTransform()) {
        Lumo::LMHelpUtils::SetItemDragLayer(nullptr);
    }
}

void BagPanelCtrl::onAddItem(const Nimbo::NBEventArgs& args) {
    int id = 0;
    if (args.Read(Lumo::LMEvent::BagAddItem, id)) AddOne(id);
}

// Adds one of the item, then tries to combine it. A pile already at kMaxPile stays as it is but
// still goes on to the combination, the refresh and the write.
void BagPanelCtrl::AddOne(int id) {
    LiveBag* bag = Dic();
    if (!bag) {
        engine::Log::Warning(engine::Str("BagAddItem: item ", id, " while there is no game root; nothing is added"));
        return;
    }
    if (BagItemVo* held = bag->Find(id)) {
        if (held->NumPile >= LiveBag::kMaxPile) {
            engine::Log::Warning(engine::Str("BagAddItem: item ", id, " is carried ", LiveBag::kMaxPile, " times already; the pile stays so"));
        } else {
            ++held->NumPile;
        }
    } else {
        const BagItemVo* row = BagItemVoCfgMgr::SP().GetConfig(id);
        if (!row) {
            engine::Log::Warning(engine::Str("BagAddItem: item ", id, " has no row in Configs/BagItemCfg; nothing is added"));
            return;
        }
        // The table's row is shared, so the bag gets a clone, whose pile starts at 1 whatever the
        // row says.
        BagItemVo item = row->Clone();
        item.NumPile = 1;
        bag->Add(id, std::move(item));
    }
    if (const BagItemVo* added = bag->Find(id); added && added->IsCanCombine) {
        // A copy: the combination may use this very item up.
        const BagItemVo vo = *added;
        combineItem(vo);
    }
    // A combination has already refreshed through its own events; this call covers the add that
    // combined nothing.
    RefreshBagPanel();
    WritePmData();
}

// Checks everything before the first ingredient is used, so a refused combination costs nothing.
// With Items 7 and 8 and ItemNums 1 and 2, a bag holding one of each returns at the pile check,
// while a second 8 lets it go on.
void BagPanelCtrl::combineItem(const BagItemVo& vo) {
    const BagItemCombineVo* row = BagItemCombineVoCfgMgr::SP().GetConfig(vo.CombineItemID);
    if (!row) {
        engine::Log::Warning(engine::Str("Configs/BagItemCfg: item ", vo.ID, " combines by row ", vo.CombineItemID,
                                         ", which Configs/BagItemCombineCfg does not have; nothing is combined"));
        return;
    }
    // The loops below read both lists with one index, so they must be equally long.
    if (row->Items.size() != row->ItemNums.size()) {
        engine::Log::Warning(engine::Str("Configs/BagItemCombineCfg: row ", row->ID, " has ", row->Items.size(), " Items but ",
                                         row->ItemNums.size(), " ItemNums; nothing is combined"));
        return;
    }
    // Needs no null check: AddOne is the only caller and has found the bag by then.
    const LiveBag* bag = Dic();
    for (std::size_t i = 0; i < row->Items.size(); ++i) {
        const BagItemVo* held = bag->Find(row->Items[i]);
        if (!held || held->NumPile < row->ItemNums[i]) return;
    }
    if (!BagItemVoCfgMgr::SP().Has(row->ItemID)) {
        engine::Log::Warning(engine::Str("Configs/BagItemCombineCfg: row ", row->ID, " makes item ", row->ItemID,
                                         ", which has no row in Configs/BagItemCfg; the ingredients stay in the bag"));
        return;
    }
    // Counts the combinations under way inside one another. At a depth of 16 the 17th is refused,
    // and its ingredients stay in the bag.
    if (m_CombineDepth >= kMaxCombineDepth) {
        engine::Log::Warning(engine::Str("Configs/BagItemCombineCfg: row ", row->ID, " is the ", kMaxCombineDepth + 1,
                                         "th combination in a row; the chain stops there"));
        return;
    }
    ++m_CombineDepth;
    Nimbo::NBEventManager& bus = Nimbo::NBEventManager::SP();
    for (std::size_t i = 0; i < row->Items.size(); ++i) {
        bus.ExecuteEvent(Lumo::LMEvent::UseItem, {row->Items[i], true, row->ItemNums[i]});
    }
    // The product goes through AddOne like a picked-up item, so it may itself be combined further.
    // The depth is lowered only after that whole chain has returned.
    bus.ExecuteEvent(Lumo::LMEvent::BagAddItem, {row->ItemID});
    --m_CombineDepth;
}

// The arguments are the id, then optionally a consume flag and a count. The id alone takes one, a
// false flag takes nothing and skips the write, and {7, true, 2} takes two of item 7.
void BagPanelCtrl::onUseItem(const Nimbo::NBEventArgs& args) {
    int id = 0;
    if (!args.Read(Lumo::LMEvent::UseItem, id)) return;
    if (args.Count() >= 2) {
        bool consume = false;
        if (!args.Get(1, consume, Lumo::LMEvent::UseItem) || !consume) return;
    }
    int count = 1;
    if (args.Count() >= 3 && !args.Get(2, count, Lumo::LMEvent::UseItem)) return;
    if (TakeFromBag(id, count)) RefreshBagPanel();
    WritePmData();
}

// From a pile of 3, a count of 2 leaves 1, while 3 or more removes the item altogether. A count of
// 0 changes nothing but still returns true for a held item.
bool BagPanelCtrl::TakeFromBag(int id, int count) {
    LiveBag* bag = Dic();
    BagItemVo* held = bag ? bag->Find(id) : nullptr;
    if (!held) return false;
    if (count < 0) {
        engine::Log::Warning(engine::Str("UseItem: item ", id, " with a count of ", count, "; nothing is taken"));
        return false;
    }
    // NOTE: NumPile is within 1 to kMaxPile, so this cannot overflow for any count >= 0.
    if (count >= held->NumPile) bag->Remove(id);
    else held->NumPile -= count;
    return true;
}

// The old selection is always let go first. With cell 2 selected, a tap on 2 leaves nothing
// selected, and a tap on 0 unselects 2 and then selects 0.
void BagPanelCtrl::onSelectItem(const Nimbo::NBEventArgs& args) {
    int index = 0;
    int id = 0;
    if (!args.Read(Lumo::LMEvent::SelectItem, index, id)) return;
    if (m_selectIndex >= 0) {
        const bool tappedSelected = index == m_selectIndex;
        RoomBagItem* selected = Cell(m_selectIndex);
        // Forgotten before UnSelect runs, so a handler reached from there finds nothing selected.
        ForgetSelection();
        if (selected) selected->UnSelect();
        if (tappedSelected) return;
    }
    RoomBagItem* cell = Cell(index);
    // The id must still be the one the cell shows; otherwise the selection stays empty.
    if (!cell || !cell->GetVo() || cell->GetVo()->ID != id) return;
    cell->Select();
    m_selectIndex = index;
    m_itemid = id;
}

void BagPanelCtrl::UnSelectBagItem() {
    if (m_selectIndex < 0) return;
    RoomBagItem* selected = Cell(m_selectIndex);
    ForgetSelection();
    if (selected) selected->UnSelect();
}

void BagPanelCtrl::onClearSelectItem() {
    if (m_selectIndex < 0) return;
    if (RoomBagItem* selected = Cell(m_selectIndex)) selected->ClearSelect();
    ForgetSelection();
}

// The result says whether the item was selected, not whether one was taken. Taking one refreshes
// the bag and so ends the selection: a second call for the same item returns false until it is
// selected again.
bool BagPanelCtrl::onRoomUseItem(int itemId, bool isDelect) {
    if (m_selectIndex < 0 || itemId != m_itemid) return false;
    if (isDelect && TakeFromBag(itemId, 1)) RefreshBagPanel();
    return true;
}

// The selection goes first, because the refresh may give its cell another item. Inside a running
// RefreshBags the inner call only asks for another pass, so the save event can be posted before
// the cells have caught up.
void BagPanelCtrl::RefreshBagPanel() {
    Nimbo::NBEventManager& bus = Nimbo::NBEventManager::SP();
    bus.ExecuteEvent(Lumo::LMEvent::ClearSelectItem);
    RefreshBags();
    bus.ExecuteEvent(QConst::E_SaveData);
}

// Fits cells to items by position. With itemCount 4 and six items, cells 4 and 5 are added; when
// three items are left, cells 0 to 2 show them, cell 3 is cleared, and 4 and 5 are destroyed.
void BagPanelCtrl::RefreshBags() {
    // NOTE: a cell shown with a count of 0 uses its item up, which refreshes the bag again
    // from inside this walk; that refresh runs once this one is over.
    if (m_Refreshing) {
        m_RefreshAgain = true;
        return;
    }
    BagPanel* view = View();
    const LiveBag* bag = Dic();
    if (!view || !bag || !view->mItem || !view->parentTrans) return;
    m_Refreshing = true;
    do {
        m_RefreshAgain = false;
        std::size_t shown = 0;
        bag->ForEach([&](int, const BagItemVo& vo) {
            RoomBagItem* cell = shown < mBagItemList.size() ? Cell(static_cast<int>(shown)) : CreateBagItem(static_cast<int>(shown), true);
            ++shown;
            if (cell) cell->Init(vo);
        });
        // A negative itemCount counts as 0; cast directly it would become a huge size.
        const std::size_t always = static_cast<std::size_t>(std::max(view->itemCount, 0));
        for (std::size_t i = shown; i < std::min(always, mBagItemList.size()); ++i) {
            if (RoomBagItem* cell = Cell(static_cast<int>(i))) cell->Clear();
        }
        const std::size_t keep = std::max(always, shown);
        if (mBagItemList.size() > keep) {
            for (std::size_t i = keep; i < mBagItemList.size(); ++i) {
                if (RoomBagItem* cell = mBagItemList[i].Get()) engine::Object::Destroy(&cell->GetGameObject());
            }
            mBagItemList.resize(keep);
            view->ScrollToBottomNextFrame();
        }
    } while (m_RefreshAgain);
    m_Refreshing = false;
}

// The caller must have checked mItem and parentTrans, and index must be the current list size,
// since the cell is appended. isBottom is false for the fixed cells made in created, which should
// not scroll the list.
RoomBagItem* BagPanelCtrl::CreateBagItem(int index, bool isBottom) {
    BagPanel* view = View();
    engine::GameObject* made = engine::Instantiate(*view->mItem, view->parentTrans.Get());
    auto* cell = made ? made->GetComponent<RoomBagItem>() : nullptr;
    if (!cell) {
        engine::Log::Error(engine::Str("BagPanel: the cell template '", view->mItem->GetResourcePath(),
                                       "' has no RoomBagItem on its root; the bag cannot show its items"));
        if (made) engine::Object::Destroy(made);
        return nullptr;
    }
    // Named by place (the template's name and the place from 1: "BagCell3"), so that each
    // cell has a name of its own.
    made->SetName(engine::Str(view->mItem->GetRoot().value("name", std::string("BagCell")), index + 1));
    cell->SetIndex(index);
    cell->Clear();
    mBagItemList.emplace_back(cell);
    if (isBottom) view->ScrollToBottomNextFrame();
    return cell;
}

// Also nullptr when the cell's object has gone, so callers check even an index they know is in
// range.
RoomBagItem* BagPanelCtrl::Cell(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= mBagItemList.size()) return nullptr;
    return mBagItemList[static_cast<std::size_t>(index)].Get();
}

// An index of -1 is what the handlers test for no selection.
void BagPanelCtrl::ForgetSelection() {
    m_selectIndex = -1;
    m_itemid = 0;
}

}  // namespace Qiro
