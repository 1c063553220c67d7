#pragma once

namespace engine {
class Engine;
}

namespace Qiro {

// Registers the panels' views, components and state actions by name.
void RegisterPanelsTypes();
// Installs the panels on an engine before it boots: their types and the controllers of the
// HUD and the settings panel.
void InstallPanels(engine::Engine& engine);

}  // namespace Qiro
