#pragma once
#include "engine/core/Ref.h"
#include "input/DragValue.h"

namespace Nimbo {

class DragEntryComponent;

// The record of one drag, made by its drag source and handed to the DragManager: the
// drag entry that follows the pointer, what is dragged, and a second source-specific
// value. A plain record shared (std::shared_ptr) between the source and the manager.
class DragDataInfo {
public:
    // The entry of this drag; the manager calls it every frame while the drag runs.
    engine::Ref<DragEntryComponent> DragEntry;
    // What is dragged: the source object, or a data object of the source.
    DragValue Data;
    DragValue otherData;
};

}  // namespace Nimbo
