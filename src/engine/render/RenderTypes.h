#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/serial/Json.h"

namespace engine {

// The names content writes for text anchors ("UpperLeft" ... "LowerRight").
std::vector<std::pair<std::string, TextAnchor>> TextAnchorNames();

// Registers the content types of the render module.
void RegisterRenderTypes();

// Per runtime: the picture, sprite and atlas categories and the project's sorting layers.
void InstallRenderContent(const Json& projectSettings);

}  // namespace engine
