#pragma once
#include "engine/core/Component.h"

namespace engine {

// Lets content change the language texts are shown in: the message "SetLanguage" with a
// language code ("zh-cn", "zh-hk", "jp", "ko" or "en") as its text argument, sent by a
// button's click, a state machine or an animation event, switches every localized label.
class LanguageSwitch : public Component {
public:
    bool ReceiveMessage(std::string_view message, const MessageValue& value) override;
};

}  // namespace engine
