#include "input/NB2DRaycaster.h"

#include "engine/core/GameObject.h"

namespace Nimbo {

void NB2DRaycaster::Awake() {
    Physics2DRaycaster::Awake();
    m_RaycastHits.reserve(kListCapacity);
    m_Filters.reserve(kListCapacity);
}

void NB2DRaycaster::Raycast(const engine::PointerEventData& eventData, std::vector<engine::RaycastResult>& results) {
    RaycastHits(eventData, m_RaycastHits);
    m_Count = 0;
    for (const engine::RaycastResult& hit : m_RaycastHits) {
        engine::GameObject* object = hit.GetGameObject();
        if (!object) continue;
        object->GetComponents(m_Filters);
        bool keep = m_Filters.empty();
        // NOTE: an index loop; a filter's answer may not change this object's components,
        // but content code could.
        for (std::size_t i = 0; i < m_Filters.size() && !keep; ++i) keep = m_Filters[i]->IsRaycastValid();
        m_Filters.clear();
        if (!keep) continue;
        results.push_back(hit);
        ++m_Count;
    }
    m_RaycastHits.clear();
}

}  // namespace Nimbo
