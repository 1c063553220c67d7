#pragma once
#include <functional>

#include "game/QSceneFade.h"

namespace Qiro {

// The game root's scene fade: starts it with the callback of the switch point, runs it
// every frame and draws it in the overlay pass.
class QSceneManager {
public:
    void StartSceneFade(std::function<void()> callBack);
    bool IsFadeScene() const { return mSceneFade.IsFadeScene(); }
    void Update();
    void OnGUI() const { mSceneFade.OnGUI(); }

    const QSceneFade& SceneFade() const { return mSceneFade; }

private:
    QSceneFade mSceneFade;
};

}  // namespace Qiro
