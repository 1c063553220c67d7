#pragma once
#include <vector>

#include "engine/events/Physics2DRaycaster.h"
#include "engine/events/RaycastResult.h"
#include "input/INBRaycastFilter.h"

namespace Nimbo {

// The 2D raycaster the director gives the main camera: the engine's 2D physics
// raycaster whose hits pass through the objects' raycast filters (INBRaycastFilter).
// A hit on an object without filters is kept; on an object with filters it is kept when
// at least one answers true. Dropped hits never reach the event system, so the pointer
// reaches what lies behind. Filters are asked whether or not their component is enabled.
class NB2DRaycaster : public engine::Physics2DRaycaster {
public:
    static constexpr std::size_t kListCapacity = 64;

    void Raycast(const engine::PointerEventData& eventData, std::vector<engine::RaycastResult>& results) override;
    void Awake() override;

    // Hits kept by the last raycast.
    int GetCount() const { return m_Count; }

private:
    std::vector<engine::RaycastResult> m_RaycastHits;
    std::vector<INBRaycastFilter*> m_Filters;  // NOTE: filled and emptied within one hit
    int m_Count = 0;
};

}  // namespace Nimbo
