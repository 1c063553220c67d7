#pragma once
#include "engine/serial/Json.h"

namespace engine {

// Registers the content types of the render module.
void RegisterRenderTypes();

// Per runtime: the picture, sprite and atlas categories and the project's sorting layers.
void InstallRenderContent(const Json& projectSettings);

}  // namespace engine
