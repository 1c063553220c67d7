#pragma once

namespace engine {
class Engine;
}

namespace Qiro {

// Registers the panels' views by name.
void RegisterPanelsTypes();
// Installs the panels on an engine before it boots: their views and the HUD's controller.
void InstallPanels(engine::Engine& engine);

}  // namespace Qiro
