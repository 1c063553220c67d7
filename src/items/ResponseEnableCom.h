#pragma once
#include "engine/core/Component.h"

namespace Qiro {

// Puts its object's state machine into "S_DJEnable" when a SendEnableCom's object is
// switched on and into "S_DJDisable" when it is switched off (the ticking clock that falls
// silent while a close-up is open). An object without a machine ignores both.
class ResponseEnableCom : public engine::Component {
public:
    static constexpr const char* kEnableState = "S_DJEnable";
    static constexpr const char* kDisableState = "S_DJDisable";

    void Awake() override;
    void OnDestroy() override;

private:
    void SwitchTo(const char* state);
};

}  // namespace Qiro
