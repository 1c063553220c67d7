#pragma once

namespace engine {

// Registers the content types of the render module.
void RegisterRenderTypes();

}  // namespace engine
