/*
 * Keeps the open masks as a stack; after each addition or removal it drops dead references,
 * switches the top layers on or off and posts the close-button event.
 */
#include "panels/GameUICloseBtnCtrl.h"

#include <algorithm>

#include "framework/LMEvent.h"
#include "framework/NBEventManager.h"
#include "panels/GameMask.h"

namespace Qiro {

void GameUICloseBtnCtrl::AddNewMask(GameMask* mask) {
    if (!mask) return;
    masks.emplace_back(mask);
    UpdateDisplay();
}

void GameUICloseBtnCtrl::RemoveMask(GameMask* mask) {
    std::erase_if(masks, [mask](const engine::Ref<GameMask>& held) { return held.Get() == mask; });
    UpdateDisplay();
}

void GameUICloseBtnCtrl::Prune() {
    std::erase_if(masks, [](const engine::Ref<GameMask>& held) { return !held.Get(); });
}

void GameUICloseBtnCtrl::UpdateDisplay() {
    // Pruning first makes the size count live masks only, so the last two entries can be
    // dereferenced below.
    Prune();
    Nimbo::NBEventManager& events = Nimbo::NBEventManager::SP();
    if (masks.size() < 2) {
        events.ExecuteEvent(Lumo::LMEvent::GameUICloseBtn, {false});
        if (GameMask* only = Topmost()) only->SetRayCast(true);
        return;
    }
    // NOTE: layers further down keep the state they had; each was switched off when the
    // layer above it opened.
    GameMask* top = masks.back().Get();
    top->SetRayCast(true);
    // With A, B and C open, C is live and B is off; when C goes, B becomes live and A is switched
    // off again.
    masks[masks.size() - 2].Get()->SetRayCast(false);
    events.ExecuteEvent(Lumo::LMEvent::GameUICloseBtn, {true, top});
}

// Skips dead references itself: a mask may have been destroyed since the last Prune, and a const
// method cannot erase it.
std::size_t GameUICloseBtnCtrl::Count() const {
    return static_cast<std::size_t>(std::count_if(masks.begin(), masks.end(), [](const engine::Ref<GameMask>& held) { return held.Get(); }));
}

GameMask* GameUICloseBtnCtrl::Topmost() const {
    for (auto it = masks.rbegin(); it != masks.rend(); ++it) {
        if (GameMask* mask = it->Get()) return mask;
    }
    return nullptr;
}

}  // namespace Qiro
