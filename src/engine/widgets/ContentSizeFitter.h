#pragma once
#include "engine/core/LayoutVersion.h"
#include "engine/widgets/LayoutController.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rect along each axis to what the object's layout elements ask for (its
// layout group's content, or its text), so that a list grows with its items and a label
// with its text. An unconstrained axis is left as it is.
class ContentSizeFitter : public LayoutController {
public:
    FitMode GetHorizontalFit() const { return m_Fit[0]; }
    void SetHorizontalFit(FitMode fit) { LayoutVersion::Set(m_Fit[0], fit); }
    FitMode GetVerticalFit() const { return m_Fit[1]; }
    void SetVerticalFit(FitMode fit) { LayoutVersion::Set(m_Fit[1], fit); }

    void SetLayout(int axis) override;

private:
    FitMode m_Fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
