/*
 * Turns a begin-drag event on the object into a sprite drag: the handler subscribed in Awake looks
 * up the item's row and hands its icon to QDragSprite.
 */
#include "items/QDropItem.h"

#include "actions/QTriggerListener.h"
#include "engine/core/GameObject.h"
#include "framework/BagItemVo.h"
#include "framework/Utils.h"
#include "items/LMAtlasManager.h"
#include "items/QDragSprite.h"
#include "items/QDropCom.h"

namespace Qiro {

void QDropItem::Awake() {
    QTriggerListener& listener = Utils::AddMissComponment<QTriggerListener>(GetGameObject());
    listener.RaycasetValid = true;
    listener.onBeginDrag.Connect([this](engine::PointerEventData& eventData) { OnBeginDrag(eventData); }, this);
    Utils::AddMissComponment<QDropCom>(GetGameObject()).RaycasetValid = true;
}

void QDropItem::OnDestroy() {
    // Looks the listener up without adding one, as it may already be gone.
    if (auto* listener = GetGameObject().GetComponent<QTriggerListener>()) listener->onBeginDrag.DisconnectOwner(this);
}

void QDropItem::OnBeginDrag(engine::PointerEventData& eventData) {
    const BagItemVo* row = BagItemVoCfgMgr::SP().GetConfig(ItemID);
    // Without a row there is no icon name, so the object stays visible and undragged.
    if (!row) return;
    QDragSprite::Start(GetGameObject(), ItemID, Lumo::LMAtlasManager::SP().GetSprite(row->IconUrl), eventData.position, "QDropItem");
}

}  // namespace Qiro
