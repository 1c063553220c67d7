#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Input.h"
#include "engine/events/BaseInputModule.h"
#include "engine/events/EventData.h"

namespace engine {

// The pointer half of an input module: the table of pointer data by pointer id (touch
// finger ids; -1, -2, -3 for the mouse buttons), raycasting a pointer, moves with
// enter/exit, and drags with the event system's threshold. Every step is virtual so that
// a derived module can change one step and keep the others.
class PointerInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    struct MouseButtonEventData {
        FramePressState buttonState = FramePressState::NotChanged;
        PointerEventData* buttonData = nullptr;
        bool PressedThisFrame() const {
            return buttonState == FramePressState::Pressed || buttonState == FramePressState::PressedAndReleased;
        }
        bool ReleasedThisFrame() const {
            return buttonState == FramePressState::Released || buttonState == FramePressState::PressedAndReleased;
        }
    };
    // The three mouse buttons of one frame. NOTE: valid during the frame only.
    struct MouseState {
        std::array<MouseButtonEventData, 3> buttons{};
        MouseButtonEventData& Get(InputButton button) { return buttons[static_cast<std::size_t>(button)]; }
        bool AnyPressesThisFrame() const;
        bool AnyReleasesThisFrame() const;
    };

    bool IsPointerOverGameObject(int pointerId) const override;

    // The pointer data kept for an id, or nullptr; never creates one.
    PointerEventData* FindPointerData(int pointerId) const;

protected:
    // Finds the data for an id; with create, makes it when missing. Returns true when it
    // was made by this call.
    virtual bool GetPointerData(int id, PointerEventData*& data, bool create);
    virtual void RemovePointerData(PointerEventData& data);
    // Empties the table (the data objects are kept for reuse).
    void ClearPointerData();
    const std::vector<std::unique_ptr<PointerEventData>>& GetPointerDataTable() const { return m_PointerData; }

    // Updates a touch's pointer data for this frame (position, delta, raycast) and tells
    // whether it was pressed or released in this frame.
    virtual PointerEventData* GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
    // Updates the three mouse buttons' pointer data for this frame.
    virtual MouseState& GetMousePointerEventData(int id = 0);
    static void CopyFromTo(const PointerEventData& from, PointerEventData& to);
    static FramePressState StateForMouseButton(int button);

    // Enter and exit for the object now under the pointer.
    virtual void ProcessMove(PointerEventData& pointerEvent);
    // Begin drag once past the threshold, then drag; a drag takes the press away from
    // the pressed object (it gets pointer-up and no click).
    virtual void ProcessDrag(PointerEventData& pointerEvent);
    static bool ShouldStartDrag(Vector2 pressPosition, Vector2 currentPosition, float threshold, bool useDragThreshold);

    void ClearSelection();
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent);

    // The pointer-data table.
    std::vector<std::unique_ptr<PointerEventData>> m_PointerData;

private:
    std::vector<std::unique_ptr<PointerEventData>> m_Spare;
    MouseState m_MouseState;
};

}  // namespace engine
