/*
 * Turns entering the state into one E_PushAnswer event, posted before the action finishes.
 */
#include "hints/QPushAnswer.h"

#include "framework/NBEventManager.h"
#include "framework/QConst.h"

namespace Qiro {

void QPushAnswer::OnEnter() {
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_PushAnswer, {nodeIndex.GetValue()});
    Finish();
}

}  // namespace Qiro
