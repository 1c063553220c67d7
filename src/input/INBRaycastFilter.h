#pragma once

namespace Nimbo {

// Implemented by components that may take themselves out of pointer raycasts. The 2D
// raycaster (NB2DRaycaster) keeps a hit on an object with filters only when at least one
// of them answers true; a dropped hit lets the pointer reach what lies behind.
class INBRaycastFilter {
public:
    virtual ~INBRaycastFilter() = default;
    // May raycasts hit this object now?
    virtual bool IsRaycastValid() = 0;
};

}  // namespace Nimbo
