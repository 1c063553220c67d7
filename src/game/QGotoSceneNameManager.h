#pragma once
#include "engine/core/Ref.h"
#include "framework/NBEventArgs.h"

namespace engine {
class Component;
}

namespace Qiro {

// Hides the scene-name label on the touch release after the one that opened it: a label
// shown ("E_LoadSceneTip" with true) arms 0.1 s later (so that the release of the touch
// that opened it does not close it), and then the next touch that ends or is cancelled
// posts "E_LoadSceneTip" with false alone. The wait runs on the game root.
class QGotoSceneNameManager {
public:
    static constexpr float kArmDelay = 0.1f;

    explicit QGotoSceneNameManager(engine::Component& gameRoot);
    ~QGotoSceneNameManager();
    QGotoSceneNameManager(const QGotoSceneNameManager&) = delete;
    QGotoSceneNameManager& operator=(const QGotoSceneNameManager&) = delete;

    void LoadSceneTipFunc(const Nimbo::NBEventArgs& args);
    // Every frame, from the game root.
    void Update();
    void UnSelectSceneTip();

    bool IsShowTip() const { return isShowTip; }

private:
    engine::Ref<engine::Component> mCatPuzzleGame;
    bool isShowTip = false;
};

}  // namespace Qiro
