/*
 * Connects a button's click to a message on another object, after checking once on waking that
 * button, target and message are all there.
 */
#include "game/QButtonMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"

namespace Qiro {

void QButtonMessage::Awake() {
    auto* button = GetGameObject().GetComponent<engine::Button>();
    if (!button || m_Message.empty() || !m_Target) {
        engine::Log::Warning(engine::Str("QButtonMessage on '", GetGameObject().GetName(), "': ",
                                         !button ? "no Button on the object" : "no target or message", "; its clicks send nothing"));
        return;
    }
    button->OnClick().Connect(
        [this] {
            // The target is looked up at each click, so a click does nothing when it no longer
            // resolves.
            if (engine::GameObject* target = m_Target.Get()) target->SendMessage(m_Message);
        },
        this);
}

void QButtonMessage::OnDestroy() {
    // The handler captures `this`, so it must be disconnected before the component goes.
    if (auto* button = GetGameObject().GetComponent<engine::Button>()) button->OnClick().DisconnectOwner(this);
}

}  // namespace Qiro
