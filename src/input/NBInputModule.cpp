/*
 * Turns the frame's input into pointer and navigation events. Navigation comes first, then either
 * touch or mouse, never both, with touch taking precedence where the device supports it.
 */
#include "input/NBInputModule.h"

#include "engine/core/Input.h"
#include "engine/events/EventSystem.h"

namespace Nimbo {

void NBInputModule::Process() {
    if (m_Ban) return;
    engine::EventSystem* system = GetEventSystem();
    if (!system->IsFocused() && ShouldIgnoreEventsOnNoFocus()) return;

    // Each step runs only if the one before did not use the event: a used update stops move and
    // submit, a used move stops submit.
    bool usedEvent = SendUpdateEventToSelectedObject();
    if (system->GetSendNavigationEvents()) {
        if (!usedEvent) usedEvent |= SendMoveEventToSelectedObject();
        if (!usedEvent) SendSubmitEventToSelectedObject();
    }

    if (engine::Input::IsTouchSupported()) {
        ProcessTouchEvents();
        // Lifted fingers keep their data until a frame without any touch.
        if (engine::Input::GetTouchCount() == 0 && !GetPointerDataTable().empty()) ClearPointerData();
    } else if (engine::Input::IsMousePresent()) {
        ProcessMouseEvent();
    }
}

bool NBInputModule::ProcessTouchEvents() {
    const int count = engine::Input::GetTouchCount();
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        // Indirect touches do not point at the screen itself, so they press nothing, though the
        // returned count includes them.
        if (touch.type == engine::TouchType::Indirect) continue;
        bool pressed = false, released = false;
        engine::PointerEventData* pointer = GetTouchPointerEventData(touch, pressed, released);
        ProcessTouchPress(*pointer, pressed, released);
        // A finger lifted in this frame has had its release handled above and gets no further move
        // or drag.
        if (!released) {
            ProcessMove(*pointer);
            ProcessDrag(*pointer);
        }
    }
    return count > 0;
}

}  // namespace Nimbo
