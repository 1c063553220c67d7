#pragma once

namespace engine {

class GameObject;

// The sizes an object asks for along an axis, from the layout elements on it (see
// ILayoutElement): 0 where none answers. The preferred size is never below the minimum.
class LayoutUtility {
public:
    static float GetMinSize(const GameObject& object, int axis);
    static float GetPreferredSize(const GameObject& object, int axis);
    static float GetFlexibleSize(const GameObject& object, int axis);
    // Whether the object stays out of its parent's layout (LayoutElement's ignoreLayout).
    static bool IgnoresLayout(const GameObject& object);
};

}  // namespace engine
