#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace testing_support {

// Counts the "Tick" messages its object receives (clip events, messages sent by name),
// for tests of how often something is sent.
class TickCounter : public engine::Component {
public:
    int ticks = 0;
    bool ReceiveMessage(std::string_view message, const engine::MessageValue&) override {
        if (message != "Tick") return false;
        ++ticks;
        return true;
    }
};

}  // namespace testing_support
