#pragma once
#include "engine/core/Component.h"

namespace Qiro {

// Tells every ResponseEnableCom when its object is switched on ("DJEnable") and off
// ("DJDisable"): on a close-up, so that the room reacts while it is open.
class SendEnableCom : public engine::Component {
public:
    static constexpr const char* kEnable = "DJEnable";
    static constexpr const char* kDisable = "DJDisable";

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Qiro
