#pragma once

namespace engine {

// Registers the content types of the widgets module.
void RegisterWidgetTypes();

}  // namespace engine
