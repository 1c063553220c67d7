/*
 * Gives the bag's drag icon its picture and ends its life. The drag's payload is read at both
 * ends: BeginDrag takes the icon name from it, and OnDrop sends back its ID and IsDelete, which
 * the drop target may have changed in between.
 */
#include "items/LMItemDragEntry.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "framework/LMEvent.h"
#include "framework/NBEventManager.h"
#include "items/LMAtlasManager.h"
#include "items/LMItemDragDataObject.h"

namespace Lumo {

void LMItemDragEntry::BeginDrag(const Nimbo::DragValue& data) {
    const auto* item = data.As<LMItemDragDataObject>();
    auto* image = GetGameObject().GetComponent<engine::Image>();
    if (!item || !image) return;
    image->SetSprite(LMAtlasManager::SP().GetSprite(item->Vo.IconUrl));
    // Must follow SetSprite, because the native size comes from the sprite.
    image->SetNativeSize();
}

// The first argument is not needed: IsDelete starts false and stays so unless a target sets it.
void LMItemDragEntry::OnDrop(bool, Nimbo::DragDataInfo& dragDataInfo) {
    if (const auto* item = dragDataInfo.Data.As<LMItemDragDataObject>()) {
        Nimbo::NBEventManager::SP().ExecuteEvent(LMEvent::UseItem, {item->Vo.ID, item->IsDelete});
    }
    engine::Object::Destroy(&GetGameObject());
}

void LMItemDragEntry::ForceDestroy() { engine::Object::Destroy(&GetGameObject()); }

}  // namespace Lumo
