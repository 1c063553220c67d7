/*
 * Shows one bag cell and turns taps and drags on it into bus events. Init fills the cell and Clear
 * empties it, and m_Vo tells the two apart for every other action. A tap only posts SelectItem;
 * the cell counts as selected once Select is called. StartDrag builds an icon and a drag record
 * holding a copy of the item, separate from the cell's own.
 */
#include "items/RoomBagItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/Instantiate.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/LMEvent.h"
#include "framework/LMHelpUtils.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "input/MSDragComponent.h"
#include "items/LMAtlasManager.h"
#include "items/LMItemDragDataObject.h"
#include "items/LMItemDragEntry.h"
#include "items/LMItemDragTriggerBase.h"

namespace Qiro {
namespace {

void Show(engine::Component* part, bool show) {
    if (part) part->GetGameObject().SetActive(show);
}

}  // namespace

void RoomBagItem::Awake() {
    // A component that is already assigned is kept.
    if (!DragC) DragC = GetGameObject().GetComponent<Nimbo::MSDragComponent>();
}

void RoomBagItem::Init(const BagItemVo& vo) {
    m_Vo = vo;
    if (engine::Image* icon = m_Image.Get()) {
        icon->GetGameObject().SetActive(true);
        icon->SetSprite(Lumo::LMAtlasManager::SP().GetSprite(vo.IconUrl));
    }
    Show(mHCImg.Get(), vo.IsShowHCIcon);
    if (Nimbo::MSDragComponent* drag = DragC.Get()) drag->IsCanDrag = true;
    // Comes last because a NumPile of 0 or less posts UseItem at once, which can change this cell
    // again. The selection is not touched by Init.
    SetCount(vo.NumPile);
}

void RoomBagItem::Clear() {
    m_Vo.reset();
    // Zeroed directly, so emptying a cell never posts UseItem as a count of 0 does on a filled
    // one.
    m_PileNum = 0;
    m_IsSelect = false;
    ShowHighlight(false);
    if (engine::Text* count = m_NumTxt.Get()) count->SetText({});
    if (engine::GameObject* badge = m_NumBg.Get()) badge->SetActive(false);
    Show(m_Image.Get(), false);
    Show(mHCImg.Get(), false);
    if (Nimbo::MSDragComponent* drag = DragC.Get()) drag->IsCanDrag = false;
}

void RoomBagItem::SetCount(int count) {
    m_PileNum = count;
    // A count of 3 shows "3"; a count of 1 shows no number and no badge; 0 also hides both and, in
    // a filled cell, posts UseItem.
    const bool shown = count > 1;
    if (engine::Text* text = m_NumTxt.Get()) {
        text->SetText(shown ? std::to_string(count) : std::string());
        text->GetGameObject().SetActive(shown);
    }
    if (engine::GameObject* badge = m_NumBg.Get()) badge->SetActive(shown);
    // NOTE: last, since using the item up refreshes the whole bag, this cell included.
    if (count <= 0 && m_Vo) Nimbo::NBEventManager::SP().ExecuteEvent(Lumo::LMEvent::UseItem, {m_Vo->ID});
}

void RoomBagItem::ShowHighlight(bool show) { Show(m_SelectImage.Get(), show); }

void RoomBagItem::Select() {
    if (!m_Vo) return;
    Nimbo::NBEventManager& bus = Nimbo::NBEventManager::SP();
    // The event carries a pointer to the cell's own copy, which lasts only while the cell keeps
    // this item.
    bus.ExecuteEvent(QConst::E_ShowDJFeature, {&*m_Vo, true});
    // m_Vo is tested again because a handler of the event above may have emptied the cell.
    if (m_Vo && m_Vo->DialogID > 0) bus.ExecuteEvent(QConst::E_ShowDialog, {m_Vo->DialogID});
    ShowHighlight(true);
    m_IsSelect = true;
}

void RoomBagItem::UnSelect() {
    // The cell is already deselected when the event goes out, so a handler that asks IsSelect gets
    // false.
    m_IsSelect = false;
    ShowHighlight(false);
    if (m_Vo) Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_ShowDJFeature, {&*m_Vo, false});
}

void RoomBagItem::ClearSelect() {
    m_IsSelect = false;
    ShowHighlight(false);
}

// Needs a filled cell, since m_Vo is dereferenced unchecked; DropSelect and OnPointerClick both
// test it first.
void RoomBagItem::PostSelectItem() {
    Nimbo::NBEventManager::SP().ExecuteEvent(Lumo::LMEvent::SelectItem, {m_index, m_Vo->ID});
}

void RoomBagItem::DropSelect() {
    if (!m_Vo) {
        ShowHighlight(false);
        return;
    }
    if (!m_IsSelect) PostSelectItem();
}

void RoomBagItem::OnPointerClick(engine::PointerEventData&) {
    // A click arriving while the drag flag is set belongs to the drag: it is swallowed and the
    // flag cleared, so the next tap counts.
    if (Nimbo::MSDragComponent* drag = DragC.Get(); drag && drag->isDraging) {
        drag->isDraging = false;
        return;
    }
    if (!m_Vo) {
        ShowHighlight(false);
        return;
    }
    // Unlike DropSelect, this posts even when the cell is already selected.
    PostSelectItem();
}

std::shared_ptr<Nimbo::DragDataInfo> RoomBagItem::StartDrag() {
    if (!m_Vo) return nullptr;
    engine::Transform* layer = Lumo::LMHelpUtils::GetItemDragLayer();
    if (!layer) {
        engine::Log::Warning(engine::Str("RoomBagItem: no drag layer for the icon of item ", m_Vo->ID, "; the bag panel is not up"));
        return nullptr;
    }
    const std::string path = m_Vo->CustomPrefab.empty() ? std::string(kDefaultDragItem) : m_Vo->CustomPrefab;
    engine::GameObject* icon = engine::InstantiateTemplate(path, layer);
    if (!icon) return nullptr;
    auto* entry = icon->GetComponent<Lumo::LMItemDragEntry>();
    if (!entry) {
        engine::Log::Error(engine::Str("RoomBagItem: the drag icon '", path, "' of item ", m_Vo->ID,
                                       " has no LMItemDragEntry on its root; the item is not dragged"));
        // The icon already sits on the drag layer and would stay there if it were not destroyed.
        engine::Object::Destroy(icon);
        return nullptr;
    }
    auto data = std::make_shared<Lumo::LMItemDragDataObject>(Lumo::LMItemDragDataObject{*m_Vo, false});
    // The entry and the record share one data object, so it is copied as a pointer here and moved
    // only at its last use below.
    entry->BeginDrag(Nimbo::DragValue(data));
    if (auto* trigger = icon->GetComponentInChildren<Lumo::LMItemDragTriggerBase>(true)) trigger->SetItem(*m_Vo);
    auto info = std::make_shared<Nimbo::DragDataInfo>();
    info->DragEntry = engine::Ref<Nimbo::DragEntryComponent>(entry);
    info->Data = Nimbo::DragValue(std::move(data));
    // Posted once the record is complete; the failing paths above return without announcing a
    // drag.
    Nimbo::NBEventManager::SP().ExecuteEvent(Lumo::LMEvent::BagDragItem, {this});
    return info;
}

}  // namespace Qiro
