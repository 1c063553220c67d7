#pragma once
#include "engine/core/Component.h"

namespace Nimbo {

// Fits the canvas scaler on its own object to the screen the way the director does: scale
// with the screen size from the engine configuration's reference resolution, matching the
// width or the height as the director's screen fit chose. It acts once, when it starts.
class NBCanvasMatch : public engine::Component {
public:
    void Start() override;
};

}  // namespace Nimbo
