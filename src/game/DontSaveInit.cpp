/*
 * Clears the restart flag in OnInit, not on entering the state.
 */
#include "game/DontSaveInit.h"

#include "engine/fsm/Fsm.h"

namespace Qiro {

void DontSaveInit::OnInit() { GetFsm().SetRestartOnEnable(false); }

}  // namespace Qiro
