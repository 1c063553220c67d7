#pragma once
#include "minigames/QLangHandle.h"

namespace Qiro {

// A handle that times how long it has been held: the time restarts at every press and
// grows by the frame time while held.
class QLangHandleTime1 : public QLangHandle {
public:
    float mLangHandleTime = 0;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void Update() override;
};

}  // namespace Qiro
