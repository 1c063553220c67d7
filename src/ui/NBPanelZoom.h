#pragma once

namespace engine {
class Transform;
}

namespace Nimbo {

// A panel's frame zooming in as the panel shows: from nothing to its full size in
// `seconds`, overshooting a little on the way (out-back). A zoom still running from an
// earlier show is ended first, so that two never fight over the scale.
struct NBPanelZoom {
    static void ZoomIn(engine::Transform& box, float seconds);
};

}  // namespace Nimbo
