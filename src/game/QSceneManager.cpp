/*
 * Hands the switch callback to the fade before starting it, then advances it by the engine's delta
 * time.
 */
#include "game/QSceneManager.h"

#include "engine/core/Time.h"

namespace Qiro {

void QSceneManager::StartSceneFade(std::function<void()> callBack) {
    mSceneFade.waitStageCallBack = std::move(callBack);
    mSceneFade.StartFunc();
}

void QSceneManager::Update() { mSceneFade.UpdateFunc(engine::Time::GetDeltaTime()); }

}  // namespace Qiro
