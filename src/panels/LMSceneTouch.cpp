/*
 * Switches scene input by enabling or disabling one raycaster component, and quietly does nothing
 * when the director, its camera or the raycaster is absent.
 */
#include "panels/LMSceneTouch.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/NBDirector.h"
#include "input/NB2DRaycaster.h"

namespace Lumo {

void LMSceneTouch::SetSceneRaycast(bool enabled) {
    Nimbo::NBDirector* director = Nimbo::NBDirector::SP();
    engine::Camera* camera = director ? director->MainCamera() : nullptr;
    if (!camera) return;
    if (auto* raycaster = camera->GetGameObject().GetComponent<Nimbo::NB2DRaycaster>()) raycaster->SetEnabled(enabled);
}

}  // namespace Lumo
