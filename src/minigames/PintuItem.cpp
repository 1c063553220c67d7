/*
 * Sets up one draggable jigsaw piece and puts it on its slot. Awake adds the components that
 * dragging, dropping and swapping need, Init records the slot and moves the piece there, and a
 * drag then starts with the picture from the item's row.
 */
#include "minigames/PintuItem.h"

#include "actions/QTriggerListener.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/BagItemVo.h"
#include "framework/Utils.h"
#include "items/LMAtlasManager.h"
#include "items/QDragSprite.h"
#include "items/QDropCom.h"
#include "minigames/QExchangeCom.h"

namespace Qiro {

void PintuItem::Awake() {
    QTriggerListener& listener = Utils::AddMissComponment<QTriggerListener>(GetGameObject());
    listener.onBeginDrag.Connect([this](engine::PointerEventData& eventData) { OnBeginDrag(eventData); }, this);
    mListener = engine::Ref<QTriggerListener>(&listener);
    mQDropCom = engine::Ref<QDropCom>(&Utils::AddMissComponment<QDropCom>(GetGameObject()));
    mQExchangeCom = engine::Ref<QExchangeCom>(&Utils::AddMissComponment<QExchangeCom>(GetGameObject()));
}

void PintuItem::OnDestroy() {
    // The handler captures this, so it must be disconnected before the piece goes away.
    if (QTriggerListener* listener = mListener.Get()) listener->onBeginDrag.DisconnectOwner(this);
}

void PintuItem::Init(int slot, engine::Vector2 position, int order) {
    mInitIndex = slot;
    mInitPos = position;
    if (auto* renderer = GetGameObject().GetComponent<engine::SpriteRenderer>()) renderer->SetSortingOrder(order);
    // ResetInfo reads mInitIndex and mInitPos, so both are set before this call.
    ResetInfo();
}

void PintuItem::ResetInfo() {
    engine::Transform& transform = GetTransform();
    transform.SetSiblingIndex(mInitIndex);
    // The slot position is turned by the inverse of the piece's rotation; an unrotated piece gets
    // mInitPos unchanged.
    transform.SetLocalPosition(glm::inverse(transform.GetRotation()) * engine::Vector3(mInitPos.x, mInitPos.y, 0));
}

void PintuItem::OnBeginDrag(engine::PointerEventData& eventData) {
    const BagItemVo* row = BagItemVoCfgMgr::SP().GetConfig(ItemID);
    if (!row) return;
    QDragSprite::Start(GetGameObject(), ItemID, Lumo::LMAtlasManager::SP().GetSprite(row->IconUrl), eventData.position, "PintuItem");
}

}  // namespace Qiro
