/*
 * Ends a level in one pass through EndLevel, which the win and lose actions share; they differ in
 * log line, panel and whether LevelWin is posted.
 */
#include "panels/LMGameEnd.h"

#include "framework/LMEvent.h"
#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "framework/QDebug.h"
#include "input/DragManager.h"
#include "panels/LMSceneTouch.h"

namespace Lumo {

void LMGameEnd::EndLevel(const char* logLine, int panel, bool win) {
    Nimbo::DragManager::SP().ForceDestroy();
    Qiro::QDebug::Log(logLine);
    LMSceneTouch::SetSceneRaycast(false);
    Nimbo::NBEventManager& events = Nimbo::NBEventManager::SP();
    events.ExecuteEvent(LMEvent::GameTouchBan, {false});
    if (win) events.ExecuteEvent(LMEvent::LevelWin);
    // The picture is sent before the request to show the panel, so that it is already there when
    // the panel opens. Without a picture no user data is sent.
    if (engine::Object* picture = sprite.GetValue().Get()) events.ExecuteEvent(Nimbo::NBUIEvent::UIUserData, {panel, picture});
    events.ExecuteEvent(Nimbo::NBUIEvent::UIShow, {panel});
    events.ExecuteEvent(LMEvent::GameOver);
    Finish();
}

void LMGameWin::OnEnter() { EndLevel("LMGameWin", LMUIConfig::GameWinPanel, true); }

void LMGameLose::OnEnter() { EndLevel("LMGameLose", LMUIConfig::GameLosePanel, false); }

}  // namespace Lumo
