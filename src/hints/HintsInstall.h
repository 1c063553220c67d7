#pragma once

namespace engine {
class Engine;
}

namespace Qiro {

// Registers the hints' components and state actions (answer lines, tip panels, guide).
void RegisterHintsTypes();
// Registers the types, gives the game root its answer manager and sets the factories of
// the answer, video-tip and guide panels.
void InstallHints(engine::Engine& engine);

}  // namespace Qiro
