#pragma once
#include "engine/core/Component.h"
#include "engine/events/EventData.h"

namespace Qiro {

// A loose room object that the player drags straight through the room, never into the
// bag (the pendulum weight): a drag on it hides it and drags a sprite of item ItemID's
// icon ("Prefabs/sprite_drag") to a target that takes it (QDropCom, armed by QItemDrop);
// anywhere else the object shows again where it was. It needs a row of ItemID in the
// item table, for the icon and the targets.
class QDropItem : public engine::Component {
public:
    int ItemID = 0;

    // Gets or adds its QTriggerListener (drags start here) and its own QDropCom.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBeginDrag(engine::PointerEventData& eventData);
};

}  // namespace Qiro
