#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

namespace testing_support {

// A root object of the loaded scenes (the persistent one included) by its name, active or
// not; throws when there is none, so that a test stops at the missing object.
engine::GameObject& RootObject(std::string_view name);

}  // namespace testing_support
