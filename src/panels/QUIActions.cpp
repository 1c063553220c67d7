/*
 * Turns entering a state into two UI requests, sent one after the other under the same event name
 * with one UI id each.
 */
#include "panels/QUIActions.h"

#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"

namespace Qiro {
namespace {

void RequestUI(const char* request, int first, int second) {
    Nimbo::NBEventManager& events = Nimbo::NBEventManager::SP();
    events.ExecuteEvent(request, {first});
    events.ExecuteEvent(request, {second});
}

}  // namespace

void QShowUI::OnEnter() {
    // Hiding uses the reverse order, so the bag is first in and last out.
    RequestUI(Nimbo::NBUIEvent::UIShow, Lumo::LMUIConfig::BagPanel, Lumo::LMUIConfig::GameUI);
    Finish();
}

void QHideUI::OnEnter() {
    RequestUI(Nimbo::NBUIEvent::UIHide, Lumo::LMUIConfig::GameUI, Lumo::LMUIConfig::BagPanel);
    Finish();
}

}  // namespace Qiro
