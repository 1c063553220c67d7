#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/EventData.h"

namespace Qiro {

class QDropCom;
class QExchangeCom;
class QTriggerListener;

// One piece of a jigsaw (see PintuManager): a drag begun on it drags its item's icon (the
// bag item row ItemID) with the piece hidden meanwhile; a drop on another piece that the
// row's UseTarget names swaps the two (QExchangeCom). It brings its QTriggerListener,
// QDropCom and QExchangeCom with it; a piece without a row cannot be dragged.
class PintuItem : public engine::Component {
public:
    int ItemID = 0;

    engine::Ref<QTriggerListener> mListener;
    engine::Ref<QDropCom> mQDropCom;
    engine::Ref<QExchangeCom> mQExchangeCom;
    engine::Vector2 mInitPos{0, 0};
    int mInitIndex = 0;

    void Awake() override;
    void OnDestroy() override;

    // Puts the piece in `slot` at `position` (the root's local units) drawn at `order`.
    void Init(int slot, engine::Vector2 position, int order);
    // Puts the piece back on its slot: sibling position and local position.
    void ResetInfo();

private:
    void OnBeginDrag(engine::PointerEventData& eventData);
};

}  // namespace Qiro
