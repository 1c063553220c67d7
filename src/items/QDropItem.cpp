/*
 * Turns a drag on a room object into a drag of a sprite with the item's icon. Awake connects to
 * the trigger listener; OnBeginDrag then builds the sprite, fills in its QDragEntry, starts the
 * drag and hides the object. Each early return comes before the hiding, so a drag that cannot
 * start leaves the object visible.
 */
#include "items/QDropItem.h"

#include "actions/QTriggerListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/Instantiate.h"
#include "framework/BagItemVo.h"
#include "framework/NBDirector.h"
#include "framework/Utils.h"
#include "input/DragManager.h"
#include "items/LMAtlasManager.h"
#include "items/QDragEntry.h"
#include "items/QDropCom.h"

namespace Qiro {

void QDropItem::Awake() {
    QTriggerListener& listener = Utils::AddMissComponment<QTriggerListener>(GetGameObject());
    listener.RaycasetValid = true;
    // `this` is the owner key by which OnDestroy disconnects the handler; the lambda captures
    // `this` and must not be called after that.
    listener.onBeginDrag.Connect([this](engine::PointerEventData& eventData) { OnBeginDrag(eventData); }, this);
    Utils::AddMissComponment<QDropCom>(GetGameObject()).RaycasetValid = true;
}

void QDropItem::OnDestroy() {
    if (auto* listener = GetGameObject().GetComponent<QTriggerListener>()) listener->onBeginDrag.DisconnectOwner(this);
}

void QDropItem::OnBeginDrag(engine::PointerEventData& eventData) {
    const BagItemVo* row = BagItemVoCfgMgr::SP().GetConfig(ItemID);
    if (!row) return;
    engine::GameObject* sprite = engine::InstantiateTemplate(kSpritePath);
    if (!sprite) return;
    auto* entry = sprite->GetComponent<QDragEntry>();
    auto* renderer = sprite->GetComponent<engine::SpriteRenderer>();
    if (!entry || !renderer) {
        engine::Log::Error(engine::Str("QDropItem on '", GetGameObject().GetName(), "': the template '", kSpritePath,
                                       "' needs a SpriteRenderer and a QDragEntry on its root; nothing is dragged"));
        // The sprite already exists at this point, so it has to be destroyed or it would be left
        // standing in the room.
        engine::Object::Destroy(sprite);
        return;
    }
    renderer->SetSprite(Lumo::LMAtlasManager::SP().GetSprite(row->IconUrl));
    // Raised relative to the template's own order, so an order of 5 becomes 105.
    renderer->SetSortingOrder(renderer->GetSortingOrder() + kSortingRaise);
    entry->ItemID = ItemID;
    entry->SetSource(GetGameObject());
    const Nimbo::NBDirector* director = Nimbo::NBDirector::SP();
    // Placed before the drag starts, so that the sprite does not first appear at the template's
    // position. Without a camera MovePosition does nothing and it stays there.
    entry->MovePosition(director ? director->MainCamera() : nullptr, {eventData.position.x, eventData.position.y, 0});
    auto info = std::make_shared<Nimbo::DragDataInfo>();
    info->DragEntry = engine::Ref<Nimbo::DragEntryComponent>(entry);
    // The payload is the room object itself; QDragEntry::OnDrop casts it back to a GameObject to
    // show it after a drop that no target took.
    info->Data = Nimbo::DragValue(&GetGameObject());
    Nimbo::DragManager::SP().StartDrag(std::move(info));
    GetGameObject().SetActive(false);
}

}  // namespace Qiro
