#pragma once
#include "engine/core/Component.h"

namespace Qiro {

// Lets a room script react to the end of the guide: on "GuideOver" its own object's
// machine switches to "S_GuidOver".
class QGuideOverCom : public engine::Component {
public:
    static constexpr const char* kGuideOverState = "S_GuidOver";

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Qiro
