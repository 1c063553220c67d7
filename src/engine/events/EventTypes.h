#pragma once

namespace engine {

// Registers the content types of the events module.
void RegisterEventTypes();

}  // namespace engine
