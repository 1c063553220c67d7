#pragma once
#include <string>

#include "engine/events/PointerInputModule.h"

namespace engine {

// The standard pointer module: touches when there are any, otherwise the mouse (left,
// right and middle buttons, scroll), plus navigation (update-selected, move with key
// repeat, submit, cancel) for the selected object. A derived module can replace Process
// or any one of its steps: the touch path, the mouse path, press/release handling, the
// navigation events.
class StandaloneInputModule : public PointerInputModule {
public:
    // Presses on the same target within this time count as repeated clicks.
    static constexpr double kDoubleClickTime = 0.3;

    void Process() override;
    bool IsModuleSupported() const override;
    bool ShouldActivateModule() const override;
    void ActivateModule() override;
    void DeactivateModule() override;
    void UpdateModule() override;

    bool GetForceModuleActive() const { return m_ForceModuleActive; }
    void SetForceModuleActive(bool force) { m_ForceModuleActive = force; }
    float GetInputActionsPerSecond() const { return m_InputActionsPerSecond; }
    void SetInputActionsPerSecond(float rate) { m_InputActionsPerSecond = rate; }
    float GetRepeatDelay() const { return m_RepeatDelay; }
    void SetRepeatDelay(float seconds) { m_RepeatDelay = seconds; }
    const std::string& GetHorizontalAxis() const { return m_HorizontalAxis; }
    void SetHorizontalAxis(std::string axis) { m_HorizontalAxis = std::move(axis); }
    const std::string& GetVerticalAxis() const { return m_VerticalAxis; }
    void SetVerticalAxis(std::string axis) { m_VerticalAxis = std::move(axis); }
    const std::string& GetSubmitButton() const { return m_SubmitButton; }
    void SetSubmitButton(std::string button) { m_SubmitButton = std::move(button); }
    const std::string& GetCancelButton() const { return m_CancelButton; }
    void SetCancelButton(std::string button) { m_CancelButton = std::move(button); }

protected:
    // Desktop systems ignore input while the window has no focus.
    virtual bool ShouldIgnoreEventsOnNoFocus() const;

    // Processes every direct touch of the frame; false when there were none.
    virtual bool ProcessTouchEvents();
    // Press (down, click count, potential drag) and release (up, click, drop, end drag,
    // exit) of one touch.
    virtual void ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released);
    virtual void ProcessMouseEvent(int id = 0);
    virtual void ProcessMousePress(MouseButtonEventData& data);
    // The press half shared by touches and mouse buttons: down to the nearest handler,
    // click count, potential drag. A touch also enters the pressed object (enterOnPress).
    virtual void HandlePress(PointerEventData& pointerEvent, GameObject* currentOverGo, bool enterOnPress);
    // The release half shared by touches and mouse buttons, up to clearing the drag.
    virtual void HandleRelease(PointerEventData& pointerEvent, GameObject* currentOverGo);

    virtual bool SendUpdateEventToSelectedObject();
    virtual bool SendMoveEventToSelectedObject();
    virtual bool SendSubmitEventToSelectedObject();
    Vector2 GetRawMoveVector() const;

    float m_PrevActionTime = 0;
    Vector2 m_LastMoveVector{0, 0};
    int m_ConsecutiveMoveCount = 0;
    Vector2 m_LastMousePosition{0, 0};
    Vector2 m_MousePosition{0, 0};
    Ref<GameObject> m_CurrentFocusedGameObject;
    std::string m_HorizontalAxis = "Horizontal";
    std::string m_VerticalAxis = "Vertical";
    std::string m_SubmitButton = "Submit";
    std::string m_CancelButton = "Cancel";
    float m_InputActionsPerSecond = 10;
    float m_RepeatDelay = 0.5f;
    bool m_ForceModuleActive = false;
};

}  // namespace engine
