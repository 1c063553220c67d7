#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "input/DragDataInfo.h"

namespace Qiro {

class QGamePlayContext;

// The swap of two jigsaw pieces: a piece dropped on this one (accepted by this piece's
// QDropCom) and this one change places, sibling positions (their slots) and drawing
// orders, and the swap of their two slots is reported to the puzzle controller found
// above the piece when it was created (none: the pieces still swap, and nothing is
// stored or judged).
class QExchangeCom : public engine::Component {
public:
    engine::Ref<QGamePlayContext> mGamePlayContext;

    void Awake() override;
    void OnDestroy() override;
    void OnDrop(Nimbo::DragDataInfo& dragDataInfo);
};

}  // namespace Qiro
