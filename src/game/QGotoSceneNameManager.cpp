/*
 * Arms the closing of a tip some time after the show event and closes it on a finished touch. The
 * event's flag goes through a routine into isShowTip, and Update acts on touches only while that
 * is true. Closing clears it and posts the false event, which comes back to LoadSceneTipFunc too.
 */
#include "game/QGotoSceneNameManager.h"

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"

namespace Qiro {
namespace {

// The reference must stay valid through the wait, since the flag is written only afterwards.
engine::Routine SetShowTipAfter(float seconds, bool show, bool& isShowTip) {
    co_yield engine::WaitForSeconds(seconds);
    isShowTip = show;
}

}  // namespace

QGotoSceneNameManager::QGotoSceneNameManager(engine::Component& gameRoot) : mCatPuzzleGame(&gameRoot) {
    Nimbo::NBEventManager::SP().AddEvent(
        QConst::E_LoadSceneTip, [this](const std::string&, const Nimbo::NBEventArgs& args) { LoadSceneTipFunc(args); }, this);
}

QGotoSceneNameManager::~QGotoSceneNameManager() {
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void QGotoSceneNameManager::LoadSceneTipFunc(const Nimbo::NBEventArgs& args) {
    bool show = false;
    if (!args.Read(QConst::E_LoadSceneTip, show)) return;
    // NOTE: the game root owns this manager, so the routine never outlives isShowTip.
    if (engine::Component* root = mCatPuzzleGame.Get()) root->StartRoutine(SetShowTipAfter(kArmDelay, show, isShowTip));
}

void QGotoSceneNameManager::Update() {
    if (!isShowTip || engine::Input::GetTouchCount() == 0) return;
    const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) UnSelectSceneTip();
}

void QGotoSceneNameManager::UnSelectSceneTip() {
    // Cleared before the event so that the next frames do not post it again, as the delayed false
    // arrives only after kArmDelay.
    isShowTip = false;
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_LoadSceneTip, {false});
}

}  // namespace Qiro
