#pragma once

namespace engine {
class Engine;
}

namespace Qiro {

// Registers the answer lines' state action (QPushAnswer).
void RegisterHintsTypes();
// Registers the types and gives the game root its answer manager.
void InstallHints(engine::Engine& engine);

}  // namespace Qiro
