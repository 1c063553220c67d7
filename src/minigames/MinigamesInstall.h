#pragma once

namespace engine {
class Engine;
}

namespace Qiro {

// Registers the mini-games' components and state actions by name.
void RegisterMinigamesTypes();
// Installs the mini-games on an engine before it boots (their types; they need nothing
// else set up).
void InstallMinigames(engine::Engine& engine);

}  // namespace Qiro
