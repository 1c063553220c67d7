#pragma once

namespace engine {

// Registers the content types of the animation module: Animator, ParticleSystem, the
// animated properties of the core and the animator actions.
void RegisterAnimTypes();

}  // namespace engine
