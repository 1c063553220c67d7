/*
 * Holds the current level as a private copy of its table row, so a failed lookup leaves the
 * earlier level in place.
 */
#include "game/LevelManager.h"

#include "framework/LMEvent.h"
#include "framework/NBEventManager.h"

namespace Qiro {

LevelManager::~LevelManager() {
    // The check avoids asking for the bus during teardown when none exists.
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void LevelManager::Init() {
    Nimbo::NBEventManager::SP().AddEvent(
        Lumo::LMEvent::LevelWin, [this](const std::string&, const Nimbo::NBEventArgs&) { onLevelWin(); }, this);
}

bool LevelManager::LoadScene(int id) {
    const LevelVo* level = LevelVoCfgMgr::SP().GetConfig(id);
    if (!level) return false;
    m_CurLevelVo = level->Clone();
    return true;
}

}  // namespace Qiro
