/*
 * Ties a layer's enabled state to its place in the registry, which answers by calling SetRayCast
 * on the masks it switches.
 */
#include "panels/GameMask.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "input/IGameMask.h"
#include "panels/GameUICloseBtnCtrl.h"

namespace Qiro {

void GameMask::OnEnable() { GameUICloseBtnCtrl::SP().AddNewMask(this); }

void GameMask::OnDisable() { GameUICloseBtnCtrl::SP().RemoveMask(this); }

void GameMask::SetRayCast(bool live) {
    isRayCast = live;
    ToDo();
}

void GameMask::ToDo() {
    std::vector<Nimbo::IGameMask*> receivers;
    GetGameObject().GetComponentsInChildren(receivers, true);
    for (Nimbo::IGameMask* receiver : receivers) receiver->SetGameMask(isRayCast);
}

// Going inactive runs OnDisable, which takes the mask out of the registry and lets the layer below
// become live.
void GameMask::CloseLayer() { GetGameObject().SetActive(false); }

}  // namespace Qiro
