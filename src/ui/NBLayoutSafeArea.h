#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
}

namespace Nimbo {

// Shrinks its own UI rectangle to the screen's safe area (the part not covered by notches
// and rounded corners): one frame after it starts, the rectangle's lower-left and
// upper-right offsets become the safe area's margins in UI units (the director's UI scale),
// and the rectangle is put back at the local position it had.
// It acts once per start; a safe area that changes later (rotation) is not followed.
class NBLayoutSafeArea : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine FitNextFrame();
    void ApplySafeArea();

    engine::Ref<engine::RectTransform> m_RectTransform;
};

}  // namespace Nimbo
