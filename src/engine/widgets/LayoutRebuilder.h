#pragma once
#include <vector>

namespace engine {

class Canvas;
class LayoutController;

// The layout pass of a root canvas: runs the enabled layout controllers below it in the
// order LayoutController describes. It runs whenever the canvas is laid out for a
// raycast or a frame, so a rect follows its content in the same frame; with nothing
// changed, it sets nothing and allocates nothing.
class LayoutRebuilder {
public:
    static void Rebuild(const Canvas& root);

    static void Register(LayoutController* controller);
    static void Unregister(LayoutController* controller);
};

}  // namespace engine
