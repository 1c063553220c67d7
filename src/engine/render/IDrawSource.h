#pragma once

namespace engine {

class Camera;
class DrawList;

// Something above the render module that adds items to the frame's draw list (the UI
// canvases). Called once per camera, in camera order, and once with no camera for the
// overlay pass that follows all cameras.
class IDrawSource {
public:
    virtual ~IDrawSource() = default;
    // camera is nullptr for the overlay pass; cameraRank is the rank to give the items.
    virtual void EmitDraws(DrawList& list, const Camera* camera, int cameraRank) = 0;
};

}  // namespace engine
