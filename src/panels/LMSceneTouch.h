#pragma once

namespace Lumo {

// Switches the pointer input of the scene's objects: the 2D raycaster of the director's
// main camera. The UI's raycaster is not touched, so panels and the bag stay live. A
// scene whose main camera has no 2D raycaster changes nothing.
class LMSceneTouch {
public:
    static void SetSceneRaycast(bool enabled);
};

}  // namespace Lumo
