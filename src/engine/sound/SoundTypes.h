#pragma once

namespace engine {

// Registers the content types of the sound module: AudioSource and the audio actions.
void RegisterSoundTypes();

}  // namespace engine
