#pragma once

namespace engine {
class Engine;
}

namespace Nimbo {

// Registers the framework's content types (the engine configuration and the settings
// asset) and the launch class; safe to call more than once.
void RegisterFrameworkTypes();

// Installs the framework on an engine before it boots: its types; before the first scene
// loads, the save files' hold on the data folder and NBDirector::Initialize; and the
// release of every shared instance when the runtime is torn down. Installing twice on one
// engine does nothing more.
void InstallFramework(engine::Engine& engine);

}  // namespace Nimbo
