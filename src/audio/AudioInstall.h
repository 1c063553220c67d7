#pragma once

namespace engine {
class Engine;
}

namespace Nimbo {

// Registers the audio layer's content types: NBAudioSource, LMAudioCtrl and the sound
// state actions. Safe to call more than once.
void RegisterAudioTypes();

// Installs the audio layer on an engine before it boots, after the framework: its types,
// and the director's and the launch's audio steps (the director creates the audio manager
// on "NBDirectorGo" and sweeps it every frame; the launch starts the background music).
void InstallAudio(engine::Engine& engine);

}  // namespace Nimbo
