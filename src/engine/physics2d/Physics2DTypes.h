#pragma once

namespace engine {

// Registers the content types of the 2D collider module.
void RegisterPhysics2DTypes();

}  // namespace engine
