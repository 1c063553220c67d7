/*
 * Decides whether a bag drag may land on this object, checking the mask first, then the payload's
 * type, then the names. An item with an empty UseTarget is refused by every such object.
 */
#include "items/LMItemDropComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "items/LMItemDragDataObject.h"

namespace Lumo {

bool LMItemDropComponent::DropJudge(Nimbo::DragDataInfo& dragDataInfo) {
    if (!gameMask) return false;
    const auto* item = dragDataInfo.Data.As<LMItemDragDataObject>();
    if (!item) return false;
    const std::vector<std::string>& targets = item->Vo.UseTarget;
    return std::find(targets.begin(), targets.end(), GetGameObject().GetName()) != targets.end();
}

}  // namespace Lumo
