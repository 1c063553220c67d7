#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class LayoutController;

// The layout pass of a root canvas: runs the enabled layout controllers below it in the
// order LayoutController describes. The canvas runs it when it is laid out for a raycast
// or a frame and something has changed since (LayoutVersion), so a rect follows its
// content in the same frame; with nothing changed, it sets nothing and allocates nothing.
class LayoutRebuilder {
public:
    static void Rebuild(const Canvas& root);
    // Passes run so far in this process (for tests that count them).
    static std::uint64_t GetRebuildCount();

    static void Register(LayoutController* controller);
    static void Unregister(LayoutController* controller);
};

}  // namespace engine
