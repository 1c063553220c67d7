/*
 * Starts a drag by asking the source on the same object for a record and passing it to the drag
 * manager, which owns the drag from then on.
 */
#include "input/DragComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "input/DragManager.h"

namespace Nimbo {

void DragComponent::Start() { m_IDrag = GetGameObject().GetComponent<IDrag>(); }

void DragComponent::startDrag() {
    // Looked up again in case Start has not run yet or the source it found has since been freed.
    if (!m_IDrag) m_IDrag = GetGameObject().GetComponent<IDrag>();
    IDrag* source = m_IDrag.Get();
    if (!source) {
        engine::Log::Error(engine::Str("DragComponent: '", GetGameObject().GetName(),
                                       "' has no drag source (IDrag) beside it; no drag starts"));
        return;
    }
    std::shared_ptr<DragDataInfo> info = source->StartDrag();
    if (info) DragManager::SP().StartDrag(std::move(info));
}

}  // namespace Nimbo
