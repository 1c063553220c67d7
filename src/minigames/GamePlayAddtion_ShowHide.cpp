/*
 * Shows its object when argument 2 of the input is exactly 1 and hides it for other ints; without
 * an int there it stays as it was.
 */
#include "minigames/GamePlayAddtion_ShowHide.h"

#include "engine/core/GameObject.h"

namespace Qiro {

void GamePlayAddtion_ShowHide::ChangeFunc(const Nimbo::NBEventArgs& args) { Init(args); }

void GamePlayAddtion_ShowHide::Init(const Nimbo::NBEventArgs& args) {
    if (const std::optional<int> value = args.TryGet<int>(2)) UpdateSelf(static_cast<float>(*value));
}

void GamePlayAddtion_ShowHide::UpdateSelf(float value) { GetGameObject().SetActive(static_cast<int>(value) == 1); }

}  // namespace Qiro
