#pragma once
#include "engine/widgets/MaskedImage.h"

namespace Qiro {

// The step guide's mask: a dark image over the screen with a hole over the current
// target (m_Zone). A tap inside the hole reaches what lies below it; every other tap is
// swallowed by the mask. Without a hole it is a plain image and takes every tap.
class XGuideImage : public engine::MaskedImage {
public:
    // The hole, or none (nullptr).
    void UpdateClickZone(engine::RectTransform* rect) { SetHole(rect); }
    engine::RectTransform* Zone() const { return GetHole(); }
};

}  // namespace Qiro
