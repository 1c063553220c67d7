/*
 * Finds or adds the button at start and leads its clicks to the subclass's OnClick until
 * destruction.
 */
#include "sdk/ChannelButtonScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace NBChannel {

void ChannelButtonScript::Start() {
    engine::Button* button = GetGameObject().GetComponent<engine::Button>();
    if (!button && m_AddsButton) button = &GetGameObject().AddComponent<engine::Button>();
    if (!button) {
        engine::Log::Error(engine::Str("channel link: '", GetGameObject().GetName(), "' has no Button to hook"));
        return;
    }
    m_Button = engine::Ref<engine::Button>(button);
    button->OnClick().Connect([this] { OnClick(); }, this);
}

void ChannelButtonScript::OnDestroy() {
    // Start may have found no button, or the button may already be gone; then there is nothing to
    // disconnect.
    if (engine::Button* button = m_Button.Get()) button->OnClick().DisconnectOwner(this);
}

}  // namespace NBChannel
