#pragma once

namespace engine {
class Engine;
}

namespace Nimbo {

// Installs pointer input and drag and drop on an engine before it boots: their content
// types, the director's hooks that add the input module to "NBDirectorGo" and the 2D
// raycaster to each activated scene's main camera, and the launch step that starts the
// drag manager. Needs the framework installed; installing twice does nothing more.
void InstallInput(engine::Engine& engine);

}  // namespace Nimbo
