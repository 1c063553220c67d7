#pragma once

namespace engine {
class Engine;
}

namespace Qiro {

// Registers the items subsystem's components and state actions by name.
void RegisterItemsTypes();
// Installs the items subsystem on an engine before it boots, after the game core: the
// item atlas's launch step, the bag panel's controller and the close-up view's manager.
void InstallItems(engine::Engine& engine);

}  // namespace Qiro
