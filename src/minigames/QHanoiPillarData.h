#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "minigames/QHanoiPillar.h"

namespace Qiro {

// A pillar's object in the room with its rules; a drag of a disc carries the one it was
// taken from (DragDataInfo::otherData), so the target knows the source.
struct QHanoiPillarData {
    engine::Ref<engine::GameObject> go;
    QHanoiPillar hanoi;
};

}  // namespace Qiro
