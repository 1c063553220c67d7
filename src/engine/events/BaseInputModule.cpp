/*
 * Binds an input module to the EventSystem on its own object, turns axis values into a move
 * direction and tracks which objects a pointer hovers. Awake has to run first, because it sets the
 * system that the reused event objects carry. Enter and exit events go out through ExecuteEvents,
 * which skips null, inactive and dying targets.
 */
#include "engine/events/BaseInputModule.h"

#include <algorithm>
#include <cmath>

#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"

namespace engine {

void BaseInputModule::Awake() {
    EventSystem* system = GetGameObject().GetComponent<EventSystem>();
    if (!system) system = &GetGameObject().AddComponent<EventSystem>();
    m_EventSystem = system;
    m_AxisEventData.SetEventSystem(system);
    m_BaseEventData.SetEventSystem(system);
    m_RaycastResultCache.reserve(32);
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const RaycastResult& candidate : candidates) {
        if (candidate.gameObject) return candidate;
    }
    return {};
}

// The dead zone is a circle, tested on squares: at 0.6, (0.5, 0.3) gives 0.34 < 0.36 and so None.
// Equal axes count as vertical, so (0.5, 0.5) is Up.
MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
    if (std::abs(x) > std::abs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (GameObject* x = a; x; x = x->GetParentObject()) {
        for (GameObject* y = b; y; y = y->GetParentObject()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    if (!newEnterTarget || !data.pointerEnter) {
        // NOTE: an index loop over a copy-free list; an exit handler may not change it.
        for (std::size_t i = 0; i < data.hovered.size(); ++i) {
            ExecuteEvents::Execute(data.hovered[i].Get(), data, &IPointerExitHandler::OnPointerExit);
        }
        data.hovered.clear();
        if (!newEnterTarget) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnterTarget && newEnterTarget) return;

    // Between siblings A and B under P the common root is P: A gets exit, B gets enter and P hears
    // nothing. With no previous target the root is null, so enter climbs to the topmost ancestor.
    GameObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnterTarget);
    if (GameObject* old = data.pointerEnter.Get()) {
        for (GameObject* t = old; t && t != commonRoot; t = t->GetParentObject()) {
            ExecuteEvents::Execute(t, data, &IPointerExitHandler::OnPointerExit);
            const Ref<GameObject> left(t);
            std::erase(data.hovered, left);
        }
    }
    // Set between the two loops, so exit handlers still read the old target and enter handlers the
    // new one.
    data.pointerEnter = newEnterTarget;
    for (GameObject* t = newEnterTarget; t && t != commonRoot; t = t->GetParentObject()) {
        ExecuteEvents::Execute(t, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(t);
    }
}

// One object is reused, so a result holds only until the next call. Reset clears just the used
// mark, hence both move fields are written here.
AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float moveDeadZone) {
    m_AxisEventData.Reset();
    m_AxisEventData.moveVector = {x, y};
    m_AxisEventData.moveDir = DetermineMoveDirection(x, y, moveDeadZone);
    return m_AxisEventData;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
    m_BaseEventData.Reset();
    return m_BaseEventData;
}

}  // namespace engine
