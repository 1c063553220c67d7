#pragma once

namespace engine {
class Engine;
}

namespace Qiro {

// Registers the dialog panel's view, the dialog actions and components.
void RegisterDialogTypes();
// Registers the types, the launch's dialog manager step and the dialog panel's controller.
void InstallDialog(engine::Engine& engine);

}  // namespace Qiro
