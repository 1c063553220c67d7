#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/RaycastResult.h"

namespace engine {

class EventSystem;
class BaseInputModule;

enum class InputButton { Left = 0, Right = 1, Middle = 2 };
enum class MoveDirection { Left, Up, Right, Down, None };
enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

// What every event hands to its handlers: the event system, and a "used" mark a handler
// sets to stop further processing of the event.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr);
    virtual ~BaseEventData() = default;

    void Reset() { m_Used = false; }
    void Use() { m_Used = true; }
    bool IsUsed() const { return m_Used; }

    EventSystem* GetEventSystem() const;
    void SetEventSystem(EventSystem* eventSystem);
    BaseInputModule* GetCurrentInputModule() const;
    GameObject* GetSelectedObject() const;
    void SetSelectedObject(GameObject* object);

private:
    Ref<EventSystem> m_EventSystem;
    bool m_Used = false;
};

// A navigation move: the raw axis values and the direction they make.
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vector2 moveVector{0, 0};
    MoveDirection moveDir = MoveDirection::None;
};

// The state of one pointer (a finger, or one mouse button) that the input module keeps
// between frames and hands to pointer handlers. A plain record: its fields are public,
// like Touch's.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    Vector2 scrollDelta{0, 0};
    double clickTime = 0;  // unscaled time of the last press
    int clickCount = 0;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;

    // Object the pointer is over (the one that got enter), objects that got enter and
    // still hover, and the current and press raycasts.
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Object that received the press (or the click handler), the raw object pressed,
    // the click handler found at the press, and the drag handler.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerClick;
    Ref<GameObject> pointerDrag;

    GameObject* GetPointerPress() const { return m_PointerPress.Get(); }
    // Keeps the previous press as the last press, for click counting.
    void SetPointerPress(GameObject* object);
    GameObject* GetLastPress() const { return m_LastPress.Get(); }

    GameObject* GetEnterObject() const { return pointerEnter.Get(); }
    GameObject* GetCurrentObject() const { return pointerCurrentRaycast.GetGameObject(); }
    bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }
    bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0; }
    // Back to the state of a new pointer, keeping the hovered list's storage.
    void ResetForReuse(int id);

private:
    Ref<GameObject> m_PointerPress;
    Ref<GameObject> m_LastPress;
};

}  // namespace engine
