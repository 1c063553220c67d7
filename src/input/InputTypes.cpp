/*
 * Tells the type registry which input components content can use and which of their values it can
 * set. Values registered as properties go through a getter and setter, while fields are written
 * straight into the member, so nothing in the component notices the change. The quoted names
 * belong to the content side and need not change when a C++ member is renamed.
 */
#include "input/InputTypes.h"

#include "engine/serial/MessageCallField.h"
#include "engine/serial/TypeRegistry.h"
#include "input/DragComponent.h"
#include "input/DragEntryComponent.h"
#include "input/DropComponent.h"
#include "input/MSDragComponent.h"
#include "input/NB2DRaycaster.h"
#include "input/NBEventTriggerListener.h"
#include "input/NBInputModule.h"
#include "input/UIDragEntry.h"

namespace Nimbo {

void RegisterInputTypes() {
    // The flag lasts for the whole process, so a repeated call returns before it touches the
    // registry.
    static bool registered = false;
    if (registered) return;
    registered = true;
    auto& registry = engine::TypeRegistry::Get();
    // With "ban" set the module's Process returns at once, so content can switch pointer input off
    // through it.
    registry.Component<NBInputModule>("NBInputModule")
        .Property("ban", &NBInputModule::GetBan, &NBInputModule::SetBan)
        .Property("forceModuleActive", &NBInputModule::GetForceModuleActive, &NBInputModule::SetForceModuleActive)
        .Property("allowActivationOnMobileDevice", &NBInputModule::GetAllowActivationOnMobileDevice,
                  &NBInputModule::SetAllowActivationOnMobileDevice)
        .Property("inputActionsPerSecond", &NBInputModule::GetInputActionsPerSecond, &NBInputModule::SetInputActionsPerSecond)
        .Property("repeatDelay", &NBInputModule::GetRepeatDelay, &NBInputModule::SetRepeatDelay)
        .Property("horizontalAxis", &NBInputModule::GetHorizontalAxis, &NBInputModule::SetHorizontalAxis)
        .Property("verticalAxis", &NBInputModule::GetVerticalAxis, &NBInputModule::SetVerticalAxis)
        .Property("submitButton", &NBInputModule::GetSubmitButton, &NBInputModule::SetSubmitButton)
        .Property("cancelButton", &NBInputModule::GetCancelButton, &NBInputModule::SetCancelButton);
    registry.Component<NB2DRaycaster>("NB2DRaycaster")
        .Property("maxRayIntersections", &NB2DRaycaster::GetMaxRayIntersections, &NB2DRaycaster::SetMaxRayIntersections)
        .Property("eventMask", &NB2DRaycaster::GetEventMask, &NB2DRaycaster::SetEventMask);
    // The five callbacks are fields, so content can wire calls to them just as code subscribes. Of
    // these fields "gameMask" alone is private, which is why this function is a friend of the
    // listener.
    registry.Component<NBEventTriggerListener>("NBEventTriggerListener")
        .Field("RaycasetValid", &NBEventTriggerListener::RaycasetValid)
        .Field("gameMask", &NBEventTriggerListener::gameMask)
        .Field("OnClick", &NBEventTriggerListener::OnClick)
        .Field("OnDown", &NBEventTriggerListener::OnDown)
        .Field("OnEnter", &NBEventTriggerListener::OnEnter)
        .Field("OnExit", &NBEventTriggerListener::OnExit)
        .Field("OnUp", &NBEventTriggerListener::OnUp);
    registry.Component<DragComponent>("DragComponent");
    // IsCanDrag is false by default, so a source whose content leaves it unset only scrolls its
    // list until code turns it on. The flag isDraging is run-time state and is not offered to
    // content.
    registry.Component<MSDragComponent>("MSDragComponent")
        .Property("m_Threshold", &MSDragComponent::GetThreshold, &MSDragComponent::SetThreshold)
        .Field("IsCanDrag", &MSDragComponent::IsCanDrag);
    // Registered as abstract because the class is only a base with a protected constructor; scenes
    // use types derived from it.
    registry.Abstract<DragEntryComponent>("DragEntryComponent");
    registry.Component<UIDragEntry>("UIDragEntry");
    registry.Abstract<DropComponent>("DropComponent");
}

}  // namespace Nimbo
