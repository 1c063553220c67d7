/*
 * Keeps one PointerEventData per touch finger or mouse button between frames and refreshes it from
 * the input. A refresh computes the movement, raycasts through the EventSystem and stores the
 * first hit that has an object; ProcessMove and ProcessDrag then turn that state into hover and
 * drag events. Records that are no longer needed move to a spare list and are reset when they are
 * taken again. ClearSelection ends all hovering and drops the selection.
 */
#include "engine/events/PointerInputModule.h"

#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"

namespace engine {

bool PointerInputModule::MouseState::AnyPressesThisFrame() const {
    for (const auto& button : buttons) {
        if (button.PressedThisFrame()) return true;
    }
    return false;
}

bool PointerInputModule::MouseState::AnyReleasesThisFrame() const {
    for (const auto& button : buttons) {
        if (button.ReleasedThisFrame()) return true;
    }
    return false;
}

PointerEventData* PointerInputModule::FindPointerData(int pointerId) const {
    for (const auto& data : m_PointerData) {
        if (data->pointerId == pointerId) return data.get();
    }
    return nullptr;
}

// Returns true only when a record was newly set up, which callers treat as the first sight of that
// pointer. Without create, an unknown id gives a null data and false.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
    data = FindPointerData(id);
    if (data || !create) return false;
    std::unique_ptr<PointerEventData> made;
    if (!m_Spare.empty()) {
        made = std::move(m_Spare.back());
        m_Spare.pop_back();
    } else {
        made = std::make_unique<PointerEventData>(GetEventSystem());
    }
    // A spare still holds its former pointer's state and system. The system is set first because
    // ResetForReuse carries it over into the fresh state.
    made->SetEventSystem(GetEventSystem());
    made->ResetForReuse(id);
    data = made.get();
    // The list owns records through unique_ptr, so the raw pointer handed out stays valid when the
    // list grows.
    m_PointerData.push_back(std::move(made));
    return true;
}

// The record is parked, not destroyed or reset, so the caller can still read it until it is handed
// out again. Erasing shifts the later entries, so do not call this while looping over the list.
void PointerInputModule::RemovePointerData(PointerEventData& data) {
    for (std::size_t i = 0; i < m_PointerData.size(); ++i) {
        if (m_PointerData[i].get() == &data) {
            m_Spare.push_back(std::move(m_PointerData[i]));
            m_PointerData.erase(m_PointerData.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void PointerInputModule::ClearPointerData() {
    for (auto& data : m_PointerData) m_Spare.push_back(std::move(data));
    m_PointerData.clear();
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = FindPointerData(pointerId);
    return data && data->pointerEnter;
}

PointerEventData* PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released) {
    PointerEventData* data = nullptr;
    const bool created = GetPointerData(touch.fingerId, data, true);
    data->Reset();
    // A touch first seen in a later phase still counts as pressed, since its record is new. A new
    // touch that has already ended reports both pressed and released.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
    if (created) data->position = touch.position;
    // The stored position is still last frame's here: from (100, 50) to (104, 53) the delta is (4,
    // 3). A press starts at zero, because the stored position may belong to an earlier touch.
    data->delta = pressed ? Vector2(0, 0) : touch.position - data->position;
    data->position = touch.position;
    data->button = InputButton::Left;
    if (touch.phase == TouchPhase::Canceled) {
        data->pointerCurrentRaycast.Clear();
    } else {
        GetEventSystem()->RaycastAll(*data, m_RaycastResultCache);
        // The hit is returned by value, so the shared cache can be cleared right after.
        data->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
        m_RaycastResultCache.clear();
    }
    return data;
}

// Copies only what the buttons of one mouse have in common. Press, click, drag and hovered state
// stay separate for each button.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) {
    to.position = from.position;
    to.delta = from.delta;
    to.scrollDelta = from.scrollDelta;
    to.pointerCurrentRaycast = from.pointerCurrentRaycast;
    to.pointerEnter = from.pointerEnter;
}

FramePressState PointerInputModule::StateForMouseButton(int button) {
    const bool pressed = Input::GetMouseButtonDown(button);
    const bool released = Input::GetMouseButtonUp(button);
    // Tested first: a click shorter than a frame sets both flags, and either test below would lose
    // half of it.
    if (pressed && released) return FramePressState::PressedAndReleased;
    if (pressed) return FramePressState::Pressed;
    if (released) return FramePressState::Released;
    return FramePressState::NotChanged;
}

// Moves and raycasts once for the left button, then copies the outcome to the other two, so three
// buttons cost one raycast. The returned state is a member that the next call overwrites.
PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData(int) {
    PointerEventData* left = nullptr;
    const bool created = GetPointerData(kMouseLeftId, left, true);
    left->Reset();
    const Vector2 position(Input::GetMousePosition());
    // Without this, a mouse first seen at (400, 300) would report a delta of (400, 300) and count
    // as moving.
    if (created) left->position = position;
    left->delta = position - left->position;
    left->position = position;
    left->scrollDelta = Input::GetMouseScrollDelta();
    left->button = InputButton::Left;
    GetEventSystem()->RaycastAll(*left, m_RaycastResultCache);
    left->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();

    PointerEventData* right = nullptr;
    GetPointerData(kMouseRightId, right, true);
    right->Reset();
    CopyFromTo(*left, *right);
    right->button = InputButton::Right;

    PointerEventData* middle = nullptr;
    GetPointerData(kMouseMiddleId, middle, true);
    middle->Reset();
    CopyFromTo(*left, *middle);
    middle->button = InputButton::Middle;

    m_MouseState.Get(InputButton::Left) = {StateForMouseButton(0), left};
    m_MouseState.Get(InputButton::Right) = {StateForMouseButton(1), right};
    m_MouseState.Get(InputButton::Middle) = {StateForMouseButton(2), middle};
    return m_MouseState;
}

void PointerInputModule::ProcessMove(PointerEventData& pointerEvent) {
    HandlePointerExitAndEnter(pointerEvent, pointerEvent.GetCurrentObject());
}

// Compares squares to avoid a root, and reaching the threshold is enough: at 10 pixels, a move of
// (6, 8) gives 36 + 64 = 100 and starts the drag.
bool PointerInputModule::ShouldStartDrag(Vector2 pressPosition, Vector2 currentPosition, float threshold,
                                         bool useDragThreshold) {
    if (!useDragThreshold) return true;
    const Vector2 d = pressPosition - currentPosition;
    return d.x * d.x + d.y * d.y >= threshold * threshold;
}

void PointerInputModule::ProcessDrag(PointerEventData& pointerEvent) {
    // A resting pointer sends no drag events, even in the middle of a drag.
    if (!pointerEvent.IsPointerMoving() || !pointerEvent.pointerDrag) return;
    if (!pointerEvent.dragging &&
        ShouldStartDrag(pointerEvent.pressPosition, pointerEvent.position,
                        static_cast<float>(GetEventSystem()->GetPixelDragThreshold()), pointerEvent.useDragThreshold)) {
        ExecuteEvents::Execute(pointerEvent.pointerDrag.Get(), pointerEvent, &IBeginDragHandler::OnBeginDrag);
        // Set after the handler, so OnBeginDrag still sees dragging as false. The same frame then
        // goes on to send the first OnDrag.
        pointerEvent.dragging = true;
    }
    if (!pointerEvent.dragging) return;
    // A drag takes the press away from a pressed object that is not the dragged one.
    if (pointerEvent.GetPointerPress() && pointerEvent.GetPointerPress() != pointerEvent.pointerDrag.Get()) {
        ExecuteEvents::Execute(pointerEvent.GetPointerPress(), pointerEvent, &IPointerUpHandler::OnPointerUp);
        pointerEvent.eligibleForClick = false;
        // The object that lost the press remains readable as the last press. When the pressed
        // object is itself the dragged one, this block is skipped and it keeps its press and click
        // eligibility.
        pointerEvent.SetPointerPress(nullptr);
        pointerEvent.rawPointerPress.Reset();
    }
    // The begin-drag handler may have taken the drag away (pointerDrag cleared).
    ExecuteEvents::Execute(pointerEvent.pointerDrag.Get(), pointerEvent, &IDragHandler::OnDrag);
}

void PointerInputModule::ClearSelection() {
    // Exits go out before the records are parked, because the hovered lists in them say who has to
    // be told.
    for (const auto& data : m_PointerData) HandlePointerExitAndEnter(*data, nullptr);
    ClearPointerData();
    GetEventSystem()->SetSelectedGameObject(nullptr, &GetBaseEventData());
}

// Compares the nearest select handler, not the hit itself, so pressing a label inside the selected
// button keeps the selection. Over empty space the handler is null and an existing selection is
// cleared. Selecting the new object is left to the caller.
void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    EventSystem* system = GetEventSystem();
    if (selectHandler != system->GetCurrentSelectedGameObject()) system->SetSelectedGameObject(nullptr, &pointerEvent);
}

}  // namespace engine
