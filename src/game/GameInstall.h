#pragma once

namespace engine {
class Engine;
}

namespace Qiro {

// Registers the game core's components and state actions by name.
void RegisterGameTypes();
// Installs the game core on an engine before it boots: its types, the level manager's
// launch step and the game root on "NBDirectorGo" (the last launch step).
void InstallGame(engine::Engine& engine);

}  // namespace Qiro
