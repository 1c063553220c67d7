/*
 * Turns the frame's raw input into events on game objects. UpdateModule samples the cursor,
 * ShouldActivateModule compares the last two samples, and Process does the frame's work:
 * update-selected first, then touches or the mouse, then navigation. Both pointer paths end in
 * HandlePress and HandleRelease, which keep the press, click and drag state in the pointer's
 * PointerEventData between frames. Navigation keeps its repeat state in the module: the last
 * direction, the time of the last move and the number of consecutive moves.
 */
#include "engine/events/StandaloneInputModule.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"

namespace engine {
namespace {

// A navigation axis went from rest to pressed in this frame.
bool AxisPressedThisFrame(std::string_view axis) {
    // Only the arrow keys are looked at, and only for these two axis names. Under another name an
    // axis never counts as freshly pressed, so its moves pass only through the repeat timing in
    // SendMoveEventToSelectedObject.
    if (axis == "Horizontal") return Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::RightArrow);
    if (axis == "Vertical") return Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::DownArrow);
    return false;
}

}  // namespace

bool StandaloneInputModule::ShouldIgnoreEventsOnNoFocus() const {
    switch (Application::GetOperatingSystemFamily()) {
        case OperatingSystemFamily::Windows:
        case OperatingSystemFamily::MacOSX:
        case OperatingSystemFamily::Linux:
            return true;
        default:
            return false;
    }
}

void StandaloneInputModule::UpdateModule() {
    // The old sample has to be saved before it is overwritten; the difference of the two is the
    // movement that ShouldActivateModule tests.
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = Vector2(Input::GetMousePosition());
}

bool StandaloneInputModule::IsModuleSupported() const {
    return m_ForceModuleActive || Input::IsMousePresent() || Input::IsTouchSupported();
}

bool StandaloneInputModule::ShouldActivateModule() const {
    // The base class can veto activation even when the module is forced active.
    if (!BaseInputModule::ShouldActivateModule()) return false;
    bool activate = m_ForceModuleActive;
    activate |= Input::GetButtonDown(m_SubmitButton);
    activate |= Input::GetButtonDown(m_CancelButton);
    activate |= Input::GetAxisRaw(m_HorizontalAxis) != 0;
    activate |= Input::GetAxisRaw(m_VerticalAxis) != 0;
    const Vector2 moved = m_MousePosition - m_LastMousePosition;
    // The squared length is enough to tell whether the mouse moved at all, so no root is taken.
    activate |= moved.x * moved.x + moved.y * moved.y > 0;
    activate |= Input::GetMouseButtonDown(0);
    activate |= Input::GetTouchCount() > 0;
    return activate;
}

void StandaloneInputModule::ActivateModule() {
    // Both samples start equal, so a jump of the cursor while the module was inactive does not
    // read as movement.
    m_MousePosition = Vector2(Input::GetMousePosition());
    m_LastMousePosition = m_MousePosition;
    EventSystem* system = GetEventSystem();
    GameObject* toSelect = system->GetCurrentSelectedGameObject();
    // An existing selection is kept; the first-selected object is only the fallback when nothing
    // is selected.
    if (!toSelect) toSelect = system->GetFirstSelectedGameObject();
    system->SetSelectedGameObject(toSelect, &GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() { ClearSelection(); }

void StandaloneInputModule::Process() {
    if (!GetEventSystem()->IsFocused() && ShouldIgnoreEventsOnNoFocus()) return;
    bool usedEvent = SendUpdateEventToSelectedObject();
    // The mouse is read only in a frame without touches, so one contact is not handled as a finger
    // and as a mouse button.
    if (!ProcessTouchEvents() && Input::IsMousePresent()) ProcessMouseEvent();
    if (GetEventSystem()->GetSendNavigationEvents()) {
        // Each step runs only if the earlier ones left their event unused: a selected object that
        // uses update-selected blocks move and submit, and a used move blocks submit.
        if (!usedEvent) usedEvent |= SendMoveEventToSelectedObject();
        if (!usedEvent) SendSubmitEventToSelectedObject();
    }
}

bool StandaloneInputModule::ProcessTouchEvents() {
    const int count = Input::GetTouchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.type == TouchType::Indirect) continue;
        bool pressed = false, released = false;
        PointerEventData* pointer = GetTouchPointerEventData(touch, pressed, released);
        // The press comes before move and drag because it resets the drag state and picks the drag
        // target that ProcessDrag works with.
        ProcessTouchPress(*pointer, pressed, released);
        if (!released) {
            ProcessMove(*pointer);
            ProcessDrag(*pointer);
        } else {
            // Removed only after the release, whose up, click, drop and exit events still need
            // this data.
            RemovePointerData(*pointer);
        }
    }
    // Indirect touches are skipped above but still counted here, so a frame that holds nothing
    // else also keeps Process from reading the mouse.
    return count > 0;
}

void StandaloneInputModule::HandlePress(PointerEventData& pointerEvent, GameObject* currentOverGo, bool enterOnPress) {
    pointerEvent.eligibleForClick = true;
    pointerEvent.delta = {0, 0};
    pointerEvent.dragging = false;
    // Set again on every press, ahead of the potential-drag event below, so a handler that turns
    // the threshold off there does so for this press only.
    pointerEvent.useDragThreshold = true;
    pointerEvent.pressPosition = pointerEvent.position;
    pointerEvent.pointerPressRaycast = pointerEvent.pointerCurrentRaycast;
    // Done before pointer-down, so that a selection made by the down handler is not undone by this
    // step.
    DeselectIfSelectionChanged(currentOverGo, pointerEvent);
    if (enterOnPress && pointerEvent.pointerEnter.Get() != currentOverGo) {
        HandlePointerExitAndEnter(pointerEvent, currentOverGo);
        pointerEvent.pointerEnter = currentOverGo;
    }
    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy(currentOverGo, pointerEvent, &IPointerDownHandler::OnPointerDown);
    GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // An object that handles clicks but not pointer-down still becomes the pressed object;
    // otherwise HandleRelease would find no press to match with the click handler.
    if (!newPressed) newPressed = newClick;
    const double time = Time::GetUnscaledTime();
    if (newPressed && newPressed == pointerEvent.GetLastPress()) {
        const double sinceLast = time - pointerEvent.clickTime;
        // The time is measured from the previous press, not from the first of the series. Presses
        // on one target at 10.0, 10.2 and 10.6 seconds count 1, 2 and 1 again, since the last gap
        // of 0.4 is over kDoubleClickTime.
        pointerEvent.clickCount = sinceLast < kDoubleClickTime ? pointerEvent.clickCount + 1 : 1;
    } else {
        pointerEvent.clickCount = 1;
    }
    pointerEvent.SetPointerPress(newPressed);
    pointerEvent.rawPointerPress = currentOverGo;
    pointerEvent.pointerClick = newClick;
    pointerEvent.clickTime = time;
    // This only looks up who would take a drag. The object is told that a drag may follow, while
    // dragging stays false until the drag really begins.
    pointerEvent.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
    if (pointerEvent.pointerDrag) {
        ExecuteEvents::Execute(pointerEvent.pointerDrag.Get(), pointerEvent,
                               &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released) {
    // Read once for both halves, so a tap that is pressed and released in the same frame gets its
    // down and up over the same object.
    GameObject* currentOverGo = pointerEvent.GetCurrentObject();
    if (pressed) HandlePress(pointerEvent, currentOverGo, true);
    if (released) {
        HandleRelease(pointerEvent, currentOverGo);
        // A lifted finger hovers nothing any more.
        HandlePointerExitAndEnter(pointerEvent, nullptr);
        pointerEvent.pointerEnter.Reset();
    }
}

void StandaloneInputModule::HandleRelease(PointerEventData& pointerEvent, GameObject* currentOverGo) {
    ExecuteEvents::Execute(pointerEvent.GetPointerPress(), pointerEvent, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // Read again after pointer-up, because the up handler receives the event data and may have
    // changed it.
    GameObject* press = pointerEvent.GetPointerPress();
    // A click needs the release to be over the same click handler that took the press. If a child
    // took pointer-down and its parent handles clicks, the two differ and no click is sent.
    if (press && press == clickHandler && pointerEvent.eligibleForClick) {
        ExecuteEvents::Execute(press, pointerEvent, &IPointerClickHandler::OnPointerClick);
    } else if (pointerEvent.pointerDrag && pointerEvent.dragging) {
        // Drop goes to whatever lies under the pointer, while end drag below goes to the dragged
        // object.
        ExecuteEvents::ExecuteHierarchy(currentOverGo, pointerEvent, &IDropHandler::OnDrop);
    }
    // The press is cleared before end drag is sent, but dragging and pointerDrag are still set
    // during that call. clickCount and clickTime are left alone, as the next press needs them to
    // recognise a repeated click.
    pointerEvent.eligibleForClick = false;
    pointerEvent.SetPointerPress(nullptr);
    pointerEvent.rawPointerPress.Reset();
    pointerEvent.pointerClick.Reset();
    if (pointerEvent.pointerDrag && pointerEvent.dragging) {
        ExecuteEvents::Execute(pointerEvent.pointerDrag.Get(), pointerEvent, &IEndDragHandler::OnEndDrag);
    }
    pointerEvent.dragging = false;
    pointerEvent.pointerDrag.Reset();
}

void StandaloneInputModule::ProcessMouseEvent(int id) {
    MouseState& mouse = GetMousePointerEventData(id);
    MouseButtonEventData& left = mouse.Get(InputButton::Left);
    m_CurrentFocusedGameObject = left.buttonData->GetCurrentObject();

    ProcessMousePress(left);
    // Only the left button's data drives the hover, since the three buttons share one cursor; the
    // right and middle buttons get press and drag alone.
    ProcessMove(*left.buttonData);
    ProcessDrag(*left.buttonData);

    MouseButtonEventData& right = mouse.Get(InputButton::Right);
    ProcessMousePress(right);
    ProcessDrag(*right.buttonData);
    MouseButtonEventData& middle = mouse.Get(InputButton::Middle);
    ProcessMousePress(middle);
    ProcessDrag(*middle.buttonData);

    if (left.buttonData->IsScrolling()) {
        GameObject* scrollTarget = ExecuteEvents::GetEventHandler<IScrollHandler>(left.buttonData->GetCurrentObject());
        ExecuteEvents::ExecuteHierarchy(scrollTarget, *left.buttonData, &IScrollHandler::OnScroll);
    }
}

void StandaloneInputModule::ProcessMousePress(MouseButtonEventData& data) {
    PointerEventData& pointerEvent = *data.buttonData;
    GameObject* currentOverGo = pointerEvent.GetCurrentObject();
    // No enter on press here: unlike a finger, the mouse already hovers before the button goes
    // down, and ProcessMove tracks that.
    if (data.PressedThisFrame()) HandlePress(pointerEvent, currentOverGo, false);
    if (data.ReleasedThisFrame()) {
        HandleRelease(pointerEvent, currentOverGo);
        // The mouse still hovers: refresh enter/exit for what is under it now.
        if (currentOverGo != pointerEvent.pointerEnter.Get()) {
            HandlePointerExitAndEnter(pointerEvent, nullptr);
            HandlePointerExitAndEnter(pointerEvent, currentOverGo);
        }
    }
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    GameObject* selected = GetEventSystem()->GetCurrentSelectedGameObject();
    if (!selected) return false;
    BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    // True makes Process skip navigation, so a selected object that consumes the keys itself does
    // not also lose the selection to an arrow key.
    return data.IsUsed();
}

Vector2 StandaloneInputModule::GetRawMoveVector() const {
    Vector2 move{Input::GetAxisRaw(m_HorizontalAxis), Input::GetAxisRaw(m_VerticalAxis)};
    // A fresh key press counts as full deflection even if the axis is still ramping up: 0.3
    // becomes 1 and -0.3 becomes -1. Zero stays zero, as when opposite keys cancel out.
    if (AxisPressedThisFrame(m_HorizontalAxis)) move.x = move.x < 0 ? -1.0f : (move.x > 0 ? 1.0f : 0.0f);
    if (AxisPressedThisFrame(m_VerticalAxis)) move.y = move.y < 0 ? -1.0f : (move.y > 0 ? 1.0f : 0.0f);
    return move;
}

// Sends a move at once on a fresh key press, then repeats it while the axis is held. With the
// defaults, a press at 2.0 seconds moves at once, the next move comes after 2.5 (m_RepeatDelay),
// and later ones follow at least 0.1 apart (1 / m_InputActionsPerSecond).
bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    const float time = static_cast<float>(Time::GetUnscaledTime());
    const Vector2 movement = GetRawMoveVector();
    if (std::abs(movement.x) < 1e-6f && std::abs(movement.y) < 1e-6f) {
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    bool allow = AxisPressedThisFrame(m_HorizontalAxis) || AxisPressedThisFrame(m_VerticalAxis);
    // A reversal or a right-angle turn gives a dot product of zero or less, so it skips the long
    // first delay and starts a new count.
    const bool similarDir = glm::dot(movement, m_LastMoveVector) > 0;
    if (!allow) {
        if (similarDir && m_ConsecutiveMoveCount == 1) {
            allow = time > m_PrevActionTime + m_RepeatDelay;
        } else {
            allow = time > m_PrevActionTime + 1.0f / m_InputActionsPerSecond;
        }
    }
    if (!allow) return false;
    AxisEventData& axisData = GetAxisEventData(movement.x, movement.y, 0.6f);
    if (axisData.moveDir != MoveDirection::None) {
        ExecuteEvents::Execute(GetEventSystem()->GetCurrentSelectedGameObject(), axisData, &IMoveHandler::OnMove);
        if (!similarDir) m_ConsecutiveMoveCount = 0;
        ++m_ConsecutiveMoveCount;
        m_PrevActionTime = time;
        m_LastMoveVector = movement;
    } else {
        // No direction came out of the input, so nothing was sent; the time and direction of the
        // last real move stay as they were.
        m_ConsecutiveMoveCount = 0;
    }
    // Reports whether the move was used, not whether it was sent; an unused move still lets submit
    // run in the same frame.
    return axisData.IsUsed();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    GameObject* selected = GetEventSystem()->GetCurrentSelectedGameObject();
    if (!selected) return false;
    BaseEventData& data = GetBaseEventData();
    if (Input::GetButtonDown(m_SubmitButton)) ExecuteEvents::Execute(selected, data, &ISubmitHandler::OnSubmit);
    // Submit and cancel share one event data object, and cancel is sent even if submit has already
    // used it.
    if (Input::GetButtonDown(m_CancelButton)) ExecuteEvents::Execute(selected, data, &ICancelHandler::OnCancel);
    return data.IsUsed();
}

}  // namespace engine
