#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventData.h"
#include "engine/events/RaycastResult.h"

namespace engine {

class EventSystem;

// Base of input modules: components beside the EventSystem that turn the frame's input
// into events. The event system asks each module whether it is supported and wants to
// be active, and calls Process on the active one once per frame.
// Adding a module to an object without an EventSystem adds one.
class BaseInputModule : public Component {
public:
    virtual void Process() = 0;
    virtual bool IsModuleSupported() const { return true; }
    virtual bool ShouldActivateModule() const { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual void UpdateModule() {}
    virtual bool IsPointerOverGameObject(int /*pointerId*/) const { return false; }

    EventSystem* GetEventSystem() const { return m_EventSystem.Get(); }

    void Awake() override;

protected:
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
    // The nearest object that is an ancestor of (or equal to) both, or nullptr.
    static GameObject* FindCommonRoot(GameObject* a, GameObject* b);

    // Sends exit to the objects the pointer left and enter to those it entered, up to
    // their common ancestor; newEnter nullptr exits everything hovered.
    void HandlePointerExitAndEnter(PointerEventData& currentPointerData, GameObject* newEnterTarget);
    AxisEventData& GetAxisEventData(float x, float y, float moveDeadZone);
    BaseEventData& GetBaseEventData();

    std::vector<RaycastResult> m_RaycastResultCache;

private:
    Ref<EventSystem> m_EventSystem;
    AxisEventData m_AxisEventData;
    BaseEventData m_BaseEventData;
};

}  // namespace engine
