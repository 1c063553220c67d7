#pragma once

namespace engine {

// Registers the content types of the state-machine module: the machine component and
// the basic actions.
void RegisterFsmTypes();

}  // namespace engine
