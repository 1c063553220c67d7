#pragma once

namespace engine {

// What a UI object tells layout groups and size fitters about its size along one axis
// (0 horizontal, 1 vertical), in canvas units: the least it needs, what it would like,
// and how much of any extra room it takes relative to its siblings. A negative value
// means no opinion. When several components of one object answer, the one with the
// higher priority wins; at equal priority, the larger value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float GetMinSize(int axis) = 0;
    virtual float GetPreferredSize(int axis) = 0;
    virtual float GetFlexibleSize(int axis) = 0;
    virtual int GetLayoutPriority() const { return 0; }
};

}  // namespace engine
