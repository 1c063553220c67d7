#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventData.h"
#include "input/DragDataInfo.h"

namespace Qiro {

class QHanioDropCom;
class QTriggerListener;
struct QHanoiPillarData;

// What the tower of Hanoi adds to each pillar object: a drag begun on the pillar drags
// its top disc (as the disc's atlas sprite, the disc hidden meanwhile), and a disc
// dropped here from another pillar is put on it when the size rule allows, the source
// giving it up and this pillar being judged. A refused disc shows again where it was.
// It brings its QTriggerListener and QHanioDropCom with it.
class QHanoiDrop : public engine::Component {
public:
    std::shared_ptr<QHanoiPillarData> mQHanoiPillarData;
    engine::Ref<QTriggerListener> mListener;
    engine::Ref<QHanioDropCom> mQDropCom;

    void Awake() override;
    void OnDestroy() override;
    void InitFunc(std::shared_ptr<QHanoiPillarData> data) { mQHanoiPillarData = std::move(data); }

    void OnBeginDrag(engine::PointerEventData& eventData);
    void OnDrop(Nimbo::DragDataInfo& dragDataInfo);
};

}  // namespace Qiro
