#pragma once

namespace engine {

// Registers the content types of the state-machine module: the machine component and
// the basic and click actions.
void RegisterFsmTypes();

}  // namespace engine
