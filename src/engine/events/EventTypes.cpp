/*
 * Registers three event components with the TypeRegistry, each under a string name with getter and
 * setter pairs for its properties. The strings are independent of the C++ names, so renaming a
 * method leaves them as they are, while editing a string changes the registered name.
 */
#include "engine/events/EventTypes.h"

#include "engine/events/EventSystem.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/events/StandaloneInputModule.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

void RegisterEventTypes() {
    // Only these two settings are registered; the first selected object has accessors too but is
    // not a property.
    TypeRegistry::Get()
        .Component<EventSystem>("EventSystem")
        .Property("pixelDragThreshold", &EventSystem::GetPixelDragThreshold, &EventSystem::SetPixelDragThreshold)
        .Property("sendNavigationEvents", &EventSystem::GetSendNavigationEvents, &EventSystem::SetSendNavigationEvents);
    // Values pass through the setters, so a maxRayIntersections of -5 is stored as 0, meaning no
    // limit. The eventMask default of -1 has all bits set and leaves the choice to the camera's
    // culling mask.
    TypeRegistry::Get()
        .Component<Physics2DRaycaster>("Physics2DRaycaster")
        .Property("maxRayIntersections", &Physics2DRaycaster::GetMaxRayIntersections, &Physics2DRaycaster::SetMaxRayIntersections)
        .Property("eventMask", &Physics2DRaycaster::GetEventMask, &Physics2DRaycaster::SetEventMask);
    TypeRegistry::Get()
        .Component<StandaloneInputModule>("StandaloneInputModule")
        .Property("forceModuleActive", &StandaloneInputModule::GetForceModuleActive, &StandaloneInputModule::SetForceModuleActive)
        .Property("inputActionsPerSecond", &StandaloneInputModule::GetInputActionsPerSecond,
                  &StandaloneInputModule::SetInputActionsPerSecond)
        .Property("repeatDelay", &StandaloneInputModule::GetRepeatDelay, &StandaloneInputModule::SetRepeatDelay)
        .Property("horizontalAxis", &StandaloneInputModule::GetHorizontalAxis, &StandaloneInputModule::SetHorizontalAxis)
        .Property("verticalAxis", &StandaloneInputModule::GetVerticalAxis, &StandaloneInputModule::SetVerticalAxis)
        .Property("submitButton", &StandaloneInputModule::GetSubmitButton, &StandaloneInputModule::SetSubmitButton)
        .Property("cancelButton", &StandaloneInputModule::GetCancelButton, &StandaloneInputModule::SetCancelButton);
}

}  // namespace engine
