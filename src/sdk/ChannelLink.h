#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace NBChannel {

// Marks a channel-specific spot of a scene: when it is created it hands its link row id
// and the object to act on (Go, or its own object) to the channel manager.
class ChannelLink : public engine::Component {
public:
    int ID = 0;
    engine::Ref<engine::GameObject> Go;

    void Awake() override;
};

}  // namespace NBChannel
