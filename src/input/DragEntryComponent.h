#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "input/DragDataInfo.h"
#include "input/DragValue.h"

namespace engine {
class Camera;
}

namespace Nimbo {

// Base of every drag entry: the scene object that exists for the duration of a drag,
// follows the pointer and decides what happens to itself and to the source when the
// drag ends. Every operation does nothing here.
// NOTE: the manager calls exactly one of OnDrop and ForceDestroy per drag and then
// forgets the record; the entry must remove its own object in both cases and restore or
// consume the source itself. Its object must not be hit by pointer raycasts, or it would
// hide the drop target under the finger.
class DragEntryComponent : public engine::Component {
public:
    // Fills the entry from what is dragged; called by the drag source right after it
    // made the entry, never by the manager.
    virtual void BeginDrag(const DragValue& /*data*/) {}
    // Moves the entry to the pointer: `camera` is the director's main camera (may be
    // nullptr), `mousePosition` the pointer in screen pixels as (x, y, 0).
    virtual void MovePosition(engine::Camera* /*camera*/, engine::Vector3 /*mousePosition*/) {}
    // The drag ended; isDrop is true when a drop target accepted it.
    virtual void OnDrop(bool /*isDrop*/, DragDataInfo& /*dragDataInfo*/) {}
    // The drag was aborted.
    virtual void ForceDestroy() {}

protected:
    DragEntryComponent() = default;
};

}  // namespace Nimbo
