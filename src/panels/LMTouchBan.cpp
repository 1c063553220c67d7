/*
 * Bans or allows touch and finishes at once: globally through the input module, or otherwise for
 * the scene's objects and the HUD's stage buttons.
 */
#include "panels/LMTouchBan.h"

#include "framework/LMEvent.h"
#include "framework/NBDirector.h"
#include "framework/NBEventManager.h"
#include "input/NBInputModule.h"
#include "panels/LMSceneTouch.h"

namespace Lumo {

void LMTouchBan::OnEnter() {
    const bool ban = Ban.GetValue();
    if (IsGlobal.GetValue()) {
        Nimbo::NBDirector* director = Nimbo::NBDirector::SP();
        if (auto* module = director ? dynamic_cast<Nimbo::NBInputModule*>(director->NBInputModule()) : nullptr) module->SetBan(ban);
    } else {
        // Both calls here take whether touch is allowed, the opposite of Ban, while SetBan above
        // takes it unchanged.
        LMSceneTouch::SetSceneRaycast(!ban);
        Nimbo::NBEventManager::SP().ExecuteEvent(LMEvent::GameTouchBan, {!ban});
    }
    Finish();
}

}  // namespace Lumo
