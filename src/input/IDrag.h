#pragma once
#include <memory>

#include "input/DragDataInfo.h"

namespace Nimbo {

// A drag source that starts its drags through a DragComponent on the same object.
class IDrag {
public:
    virtual ~IDrag() = default;
    // Creates the drag entry and returns the new record; nullptr declines the drag.
    virtual std::shared_ptr<DragDataInfo> StartDrag() = 0;
};

}  // namespace Nimbo
