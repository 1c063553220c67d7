#pragma once
#include "engine/core/Component.h"
#include "engine/core/LayoutVersion.h"
#include "engine/core/Math.h"
#include "engine/widgets/ILayoutElement.h"

namespace engine {

// Sizes set by hand for layout groups and fitters, over what the object's graphics ask
// for (a negative value leaves that one to them); or, with ignoreLayout, no part in the
// parent's layout at all (a badge placed freely over a cell).
class LayoutElement : public Component, public ILayoutElement {
public:
    // x horizontal, y vertical.
    Vector2 GetMin() const { return m_Min; }
    void SetMin(Vector2 size) { LayoutVersion::Set(m_Min, size); }
    Vector2 GetPreferred() const { return m_Preferred; }
    void SetPreferred(Vector2 size) { LayoutVersion::Set(m_Preferred, size); }
    Vector2 GetFlexible() const { return m_Flexible; }
    void SetFlexible(Vector2 size) { LayoutVersion::Set(m_Flexible, size); }
    bool GetIgnoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore) { LayoutVersion::Set(m_IgnoreLayout, ignore); }

    float GetMinSize(int axis) override { return m_Min[axis]; }
    float GetPreferredSize(int axis) override { return m_Preferred[axis]; }
    float GetFlexibleSize(int axis) override { return m_Flexible[axis]; }
    int GetLayoutPriority() const override { return 1; }

private:
    Vector2 m_Min{-1, -1};
    Vector2 m_Preferred{-1, -1};
    Vector2 m_Flexible{-1, -1};
    bool m_IgnoreLayout = false;
};

}  // namespace engine
