/*
 * Turns the guide-over event into a state change on this component's own object, subscribed in
 * Awake and dropped in OnDestroy under the same owner key.
 */
#include "hints/QGuideOverCom.h"

#include <string>

#include "engine/core/GameObject.h"
#include "framework/NBEventManager.h"
#include "hints/QGuideActions.h"

namespace Qiro {

void QGuideOverCom::Awake() {
    Nimbo::NBEventManager::SP().AddEvent(
        QGuideOver::kGuideOver,
        [this](const std::string&, const Nimbo::NBEventArgs&) { GetGameObject().SendMessage("SetState", std::string(kGuideOverState)); },
        this);
}

void QGuideOverCom::OnDestroy() {
    // The subscribed lambda captures this, so it must not outlive the component.
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

}  // namespace Qiro
