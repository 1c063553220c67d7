#pragma once
#include "engine/events/EventData.h"
#include "engine/events/EventSystem.h"
#include "engine/events/StandaloneInputModule.h"

namespace Nimbo {

// The game's pointer input module: the engine's standard module with four changes.
// - A global ban: while it is set, Process does nothing at all (no pointer, move,
//   submit or cancel events; a running drag gets no further drag events).
// - On a device that supports touch only touches are processed, never the mouse.
// - A lifted finger's pointer data is kept until the first frame without any touch, so
//   that in the frame of a release it still names the object under the finger.
// - GetCurPointerData looks up the pointer data kept for a finger.
// Navigation (update-selected, move, submit, cancel) is processed before the pointers.
class NBInputModule : public engine::StandaloneInputModule {
public:
    // The standard module's input modes; this module always works in the mouse mode.
    enum class InputMode { Mouse = 0, Buttons = 1 };

    bool GetBan() const { return m_Ban; }
    void SetBan(bool ban) { m_Ban = ban; }

    // The pointer data kept for a pointer id (a finger id; -1 for the left mouse button),
    // or nullptr; never creates one.
    engine::PointerEventData* GetCurPointerData(int fingerId) const { return FindPointerData(fingerId); }

    InputMode GetInputMode() const { return InputMode::Mouse; }
    // Another name for the forced activation flag.
    bool GetAllowActivationOnMobileDevice() const { return GetForceModuleActive(); }
    void SetAllowActivationOnMobileDevice(bool allow) { SetForceModuleActive(allow); }

    void Process() override;

protected:
    bool ProcessTouchEvents() override;

private:
    bool m_Ban = false;
};

}  // namespace Nimbo
