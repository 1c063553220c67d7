#pragma once
#include <cstdint>
#include <utility>

namespace engine {

// A count of the changes that can move or resize UI rects, or change what their layout
// pass computes: the hierarchy (parents, sibling order, objects and components added or
// freed), active and enabled flags, rects, and what layout measures (a text, a picture, a
// layout setting). A layout pass or a cached rect made at the current count is still right;
// a frame that changes none of these lays nothing out again.
// NOTE: whatever feeds a layout pass or a rect must call Changed when it changes.
class LayoutVersion {
public:
    static std::uint64_t Current();
    static void Changed();
    // Sets a field a layout reads, counting a change only when the value differs.
    template <class T, class V>
    static void Set(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        Changed();
    }
};

}  // namespace engine
