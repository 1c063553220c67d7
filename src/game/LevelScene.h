#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/NBEventArgs.h"

namespace Lumo {
class LMStageTransitionBase;
}

namespace Qiro {

// The controller of a level scene (on one of its root objects): asks for the HUD and the
// bag when it is created and has them destroyed when the scene goes, keeps the current
// stage (changed by "ChangeStage": a step, or 0 and an absolute stage) through its stage
// transition, and clears the scene on "GameOver". A scene with one stage does not listen
// to stage changes.
class LevelScene : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int TotalStage() const { return m_TotalStage; }
    int CurStage() const { return m_CurStage; }
    Lumo::LMStageTransitionBase* Transition() const;

    void onChangeStage(const Nimbo::NBEventArgs& args);
    // One frame later, destroys every root object of the active scene not tagged
    // "MainCamera", last first.
    void onGameOver();

    int m_TotalStage = 1;
    int m_CurStage = 1;

private:
    engine::Ref<Lumo::LMStageTransitionBase> m_Transition;
};

}  // namespace Qiro
