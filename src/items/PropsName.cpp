/*
 * Shows an item's name, either with no time limit or for mTimer seconds. The timed hide is a
 * routine on the director, and m_HideTimer tells whether one is pending: both ways of showing
 * cancel it, and the routine clears it when it fires.
 */
#include "items/PropsName.h"

#include "engine/widgets/Text.h"
#include "framework/NBDirector.h"

namespace Qiro {
namespace {

// `handle` refers to the caller's m_HideTimer and is written only after the wait, when the caller
// has long since stored the new handle in it.
engine::Routine HideAfter(float seconds, engine::Ref<engine::GameObject> owner, engine::RoutineHandle& handle) {
    co_yield engine::WaitForSeconds(seconds);
    // NOTE: the handle belongs to the PropsName, which cancels this routine before it goes.
    handle = {};
    if (engine::GameObject* shown = owner.Get()) shown->SetActive(false);
}

}  // namespace

void PropsName::SetOwner(engine::GameObject& owner) {
    IPropsFeatureBase::SetOwner(owner);
    mDJNameTxt = engine::Ref<engine::Text>(owner.GetComponentInChildren<engine::Text>(true));
}

void PropsName::ShowSelf() {
    CancelTimedHide();
    SetOwnerActive(true);
}

void PropsName::ShowSelf_AfterHide() {
    SetOwnerActive(true);
    CancelTimedHide();
    // With a timer of 2 seconds, a second show 1.5 seconds after the first hides the name at 3.5
    // seconds, not at 2. Without a director no hide is scheduled and the name stays.
    if (Nimbo::NBDirector* director = Nimbo::NBDirector::SP()) m_HideTimer = director->StartRoutine(HideAfter(mTimer, mOwner, m_HideTimer));
}

void PropsName::SetContent(const std::string& text) {
    if (engine::Text* label = mDJNameTxt.Get()) label->SetText(text);
}

void PropsName::CancelTimedHide() {
    if (!m_HideTimer) return;
    if (Nimbo::NBDirector* director = Nimbo::NBDirector::SP()) director->StopRoutine(m_HideTimer);
    m_HideTimer = {};
}

}  // namespace Qiro
