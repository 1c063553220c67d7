#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"

namespace NBChannel {

// Base of the channel components that act on a click of their object's button: it hooks
// the button when it starts (adding one first when the component asks for that) and
// unhooks it when destroyed. An object without a button is a diagnostic.
class ChannelButtonScript : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

protected:
    explicit ChannelButtonScript(bool addsButton = false) : m_AddsButton(addsButton) {}
    virtual void OnClick() = 0;

private:
    bool m_AddsButton;
    engine::Ref<engine::Button> m_Button;
};

}  // namespace NBChannel
