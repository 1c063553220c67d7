#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace Nimbo {

// Registers the page view, the page indicator, the screen fitting components and the
// camera image effects with the content loader; safe to call more than once.
void RegisterScreenWidgetTypes();

// "Root/Child/Object" in scene "Name", for the diagnostics of these components.
std::string DescribeForLog(const engine::GameObject& object);

}  // namespace Nimbo
