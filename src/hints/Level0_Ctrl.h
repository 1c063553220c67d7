#pragma once
#include "engine/core/Component.h"

namespace Qiro {

// The first level's own component. JudgeGuide, called from the level's content, shows
// the guide panel the first time only: it ends the guide for good (IsGuide).
class Level0_Ctrl : public engine::Component {
public:
    void JudgeGuide();
};

}  // namespace Qiro
