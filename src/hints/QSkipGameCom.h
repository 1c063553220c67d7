#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Qiro {

class QiroScaleSprite;

// The skip button of a mini-game: a tap opens the video-tip panel with the skip question,
// and a rewarded video puts the mini-game (go, set in the scene) into its won state, its
// machine's state "S_Win". The button is the QiroScaleSprite on the same object.
class QSkipGameCom : public engine::Component {
public:
    static constexpr const char* kWinState = "S_Win";

    engine::Ref<engine::GameObject> go;

    void Start() override;
    void OnDestroy() override;
    void OnClick();

private:
    engine::Ref<QiroScaleSprite> m_Button;
};

}  // namespace Qiro
