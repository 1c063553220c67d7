#pragma once
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// A component that sizes or places UI rects (layout groups, size fitters). The layout
// pass of its canvas (LayoutRebuilder) calls it once per axis: first every controller's
// CalculateLayoutInput, deepest first, so that groups know what their children ask for;
// then every SetLayout, outermost first, so that each is placed inside an already placed
// parent. Widths are settled before heights, because a text's height follows its width.
class LayoutController : public Component {
public:
    // axis 0 horizontal, 1 vertical.
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual void SetLayout(int axis) = 0;
    // Among controllers on one object, the lower runs first (a fitter sizes its rect
    // before a group fills it).
    virtual int GetPassOrder() const { return 0; }

    RectTransform* GetRectTransform() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
