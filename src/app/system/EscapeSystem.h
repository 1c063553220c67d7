#pragma once

namespace engine {
class Engine;
}

namespace escape_system {

// Installs every subsystem of the game system on an engine before it boots: the
// framework first, then each subsystem built on it, in layer order. The player and the
// test harness call this one function so that both run the same system.
void InstallEscapeSystem(engine::Engine& engine);

}  // namespace escape_system
