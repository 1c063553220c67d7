/*
 * Pairs scene-set buttons with web addresses by position: Start connects the clicks and OnDestroy
 * disconnects them, both with this component as the owner.
 */
#include "sdk/MoreGameBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/WebLink.h"

namespace NBChannel {

void MoreGameBox::ClickRate(std::string_view url) { WebLink::Open(url); }

void MoreGameBox::Start() {
    if (m_Buttons.size() != m_URLs.size()) {
        engine::Log::Error(engine::Str("MoreGameBox on '", GetGameObject().GetName(), "': ", m_Buttons.size(), " button(s) but ",
                                       m_URLs.size(), " address(es); the controls without an address do nothing"));
    }
    // The loop stops at the shorter list: with three buttons and two addresses, only indexes 0 and
    // 1 are connected. The handler reads m_URLs[i] at click time, so that entry must still exist
    // then.
    for (std::size_t i = 0; i < m_Buttons.size() && i < m_URLs.size(); ++i) {
        if (engine::Button* button = m_Buttons[i].Get()) button->OnClick().Connect([this, i] { ClickRate(m_URLs[i]); }, this);
    }
}

void MoreGameBox::OnDestroy() {
    for (const engine::Ref<engine::Button>& ref : m_Buttons) {
        if (engine::Button* button = ref.Get()) button->OnClick().DisconnectOwner(this);
    }
}

}  // namespace NBChannel
