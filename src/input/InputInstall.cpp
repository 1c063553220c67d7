/*
 * Registers the input types at once but only fills hooks for the rest: the input module, the
 * raycaster and the drag loop come into being when the director and the launch call them.
 */
#include "input/InputInstall.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/Launch.h"
#include "framework/NBDirector.h"
#include "input/DragManager.h"
#include "input/InputTypes.h"
#include "input/NB2DRaycaster.h"
#include "input/NBInputModule.h"

namespace Nimbo {
namespace {
// Ray intersections the main camera's 2D raycaster keeps.
constexpr int kMainCameraRayIntersections = 32;
}  // namespace

void InstallInput(engine::Engine&) {
    RegisterInputTypes();
    NBDirectorHooks& director = NBDirector::Hooks();
    director.addInputModule = [](NBDirector& nbDirector, engine::GameObject& directorGo) {
        nbDirector.SetInputModule(&directorGo.AddComponent<NBInputModule>());
    };
    director.prepareMainCamera = [](NBDirector&, engine::GameObject& mainCamera) {
        // A camera that already carries the raycaster keeps it with its own intersection limit,
        // and does not get a second one.
        if (mainCamera.GetComponent<NB2DRaycaster>()) return;
        mainCamera.AddComponent<NB2DRaycaster>().SetMaxRayIntersections(kMainCameraRayIntersections);
    };
    Qiro::Launch::Hooks().initDragManager = [] { DragManager::SP().Init(); };
}

}  // namespace Nimbo
