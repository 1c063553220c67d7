#pragma once

namespace engine {
class Engine;
}

namespace Lumo {

// Registers the action library's content types: the general state actions, the pointer
// listener and the machine registry. Safe to call more than once.
void RegisterActionTypes();

// Installs the action library on an engine before it boots: its types only; it fills no
// hook of the director or the launch. Clicks reach its listeners through the pointer
// input installed before it.
void InstallActions(engine::Engine& engine);

}  // namespace Lumo
