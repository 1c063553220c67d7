#pragma once

namespace engine {
class Engine;
}

namespace Nimbo {

// Registers the UI framework's content types and declares the grey keyword of the UI
// shader to the backends; safe to call more than once.
void RegisterUITypes();

// Installs the UI framework on an engine before it boots: its types, the director's steps
// that make the persistent UI canvas and give it each scene's main camera, and the launch
// step that makes the UI manager and the launch panels' controllers.
void InstallUI(engine::Engine& engine);

}  // namespace Nimbo
