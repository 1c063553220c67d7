#pragma once
#include <functional>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Nimbo {

class NBDirector;

// The places where parts of the system built on top of the director take part in its
// start-up, its scene activation and its pump. Each part's install function sets its
// hooks; an empty hook is a step that part does not exist for yet, and is skipped. The
// runtime's shutdown empties them (InstallFramework).
struct NBDirectorHooks {
    // Start-up step 2: adds the pointer input module to "NBDirectorGo" (and hands it to
    // NBDirector::SetInputModule).
    std::function<void(NBDirector&, engine::GameObject& directorGo)> addInputModule;
    // Start-up step 4, after the event bus and the schedule: creates the audio manager,
    // which keeps its sound players on "NBDirectorGo".
    std::function<void(NBDirector&, engine::GameObject& directorGo)> createAudioManager;
    // Start-up step 7: instantiates the persistent UI canvas, marks it to survive scene
    // loads, initialises it (and hands it to NBDirector::SetUICanvas).
    std::function<void(NBDirector&)> createUICanvas;
    // Scene activation step 3, only when the configuration's m_EngineEventSystem is set:
    // gives the main camera's object the 2D raycaster if it has none.
    std::function<void(NBDirector&, engine::GameObject& mainCamera)> prepareMainCamera;
    // Scene activation step 4: the main camera becomes the UI canvas's camera.
    std::function<void(NBDirector&, engine::Camera& mainCamera)> setCanvasCamera;
    // Pump step 3: the audio manager's per-frame sweep.
    std::function<void(NBDirector&)> updateAudio;
};

}  // namespace Nimbo
