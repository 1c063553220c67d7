/*
 * Start hooks OnClick to the button on the same object and OnDestroy unhooks it by owner. A tap
 * sends two events in order, one to show the panel and one to hand it the win callback with the
 * skip type. The win itself happens later, if that callback is run.
 */
#include "hints/QSkipGameCom.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "framework/QConst.h"
#include "hints/TipType.h"
#include "ui/QiroScaleSprite.h"

namespace Qiro {

void QSkipGameCom::Start() {
    m_Button = GetGameObject().GetComponent<QiroScaleSprite>();
    if (QiroScaleSprite* button = m_Button.Get()) {
        button->onClick.Connect([this] { OnClick(); }, this);
    } else {
        engine::Log::Warning(engine::Str("QSkipGameCom on '", GetGameObject().GetName(), "' has no QiroScaleSprite to be tapped"));
    }
}

void QSkipGameCom::OnDestroy() {
    // The Ref may be empty here, either because Start found no button or because the button was
    // destroyed first.
    if (QiroScaleSprite* button = m_Button.Get()) button->onClick.DisconnectOwner(this);
}

void QSkipGameCom::OnClick() {
    Nimbo::NBEventManager& bus = Nimbo::NBEventManager::SP();
    bus.ExecuteEvent(Nimbo::NBUIEvent::UIShow, {Lumo::LMUIConfig::TipADPanel});
    // NOTE: the panel keeps the callback after this scene is gone; the Ref finds nothing then.
    engine::Ref<engine::GameObject> game = go;
    // Captures only the Ref and not this, so the callback does not depend on the button component
    // still existing.
    Nimbo::NBEventCallback win = [game] {
        if (engine::GameObject* target = game.Get()) target->SendMessage("SetState", std::string(kWinState));
    };
    bus.ExecuteEvent(QConst::E_UpdateADCallBack, {std::move(win), TipType::AD2SkipGame});
}

}  // namespace Qiro
