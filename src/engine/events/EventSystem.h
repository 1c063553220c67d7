#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventData.h"
#include "engine/events/RaycastResult.h"

namespace engine {

class BaseInputModule;

// Owns the selection, runs the active input module once per frame (from the frame's
// event-system step) and gathers the raycasts of every raycaster, sorted topmost first.
// Input modules live on the same object. The first enabled event system is current.
class EventSystem : public Component {
public:
    static EventSystem* GetCurrent();

    GameObject* GetCurrentSelectedGameObject() const { return m_CurrentSelected.Get(); }
    GameObject* GetFirstSelectedGameObject() const { return m_FirstSelected.Get(); }
    void SetFirstSelectedGameObject(GameObject* object) { m_FirstSelected = object; }
    // Sends deselect to the old and select to the new object. Changing the selection
    // from inside a select or deselect handler is refused with a diagnostic.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* pointer = nullptr);
    bool IsAlreadySelecting() const { return m_SelectionGuard; }

    // Pixels a pointer must move from its press before a drag begins.
    int GetPixelDragThreshold() const { return m_PixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_PixelDragThreshold = pixels; }
    bool GetSendNavigationEvents() const { return m_SendNavigationEvents; }
    void SetSendNavigationEvents(bool send) { m_SendNavigationEvents = send; }
    bool IsFocused() const;

    BaseInputModule* GetCurrentInputModule() const;

    // Every raycaster's hits under the pointer, topmost first. Clears results first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // The order RaycastAll uses: true when lhs lies above rhs.
    static bool RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs);
    // Whether the pointer (touch finger id, or a mouse id) is over an object with a hit.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // One frame: module updates, module activation, then the active module's Process.
    void Tick();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeEventModule(BaseInputModule* module);

    Ref<GameObject> m_FirstSelected;
    Ref<GameObject> m_CurrentSelected;
    Ref<BaseInputModule> m_CurrentInputModule;
    std::vector<BaseInputModule*> m_Modules;  // rebuilt every tick; never kept across frames
    BaseEventData m_DummyData;
    int m_PixelDragThreshold = 10;
    bool m_SendNavigationEvents = true;
    bool m_SelectionGuard = false;
};

}  // namespace engine
