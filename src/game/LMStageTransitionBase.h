#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class FsmVariable;
}  // namespace engine

namespace Lumo {

// Moves a level's camera between its stages, which lie side by side LMConfig's stage
// interval apart (stage 1 at x = 0), and tells the HUD which stage buttons apply. The
// current stage is mirrored in the global state-machine int "LMGlobalCurStage" when the
// project declares it. How the camera gets there is the subclass's transformLogic.
class LMStageTransitionBase : public engine::Component {
public:
    static constexpr const char* kGlobalCurStage = "LMGlobalCurStage";

    // Takes the director's main camera and the interval, then goes to `stage` at once.
    void Init(int stage, int totalStage);
    // Goes to `stage` (clamped to 1..total); returns the stage it is on.
    int Transform(int stage);
    int CurStage() const { return m_CurStage; }
    int TotalStage() const { return m_TotalStage; }

protected:
    virtual void init() {}
    // Moves the camera; true when it is there already (the HUD is told at once).
    virtual bool transformLogic() = 0;

    void updateCamera();
    void updateGUIStageBtn();

private:
    void setCurStage(int stage);

    engine::Ref<engine::Camera> m_Camera;
    float m_Interval = 0;
    int m_CurStage = 0;
    int m_TotalStage = 0;
    // NOTE: global variables live as long as the runtime.
    engine::FsmVariable* m_PMCurStage = nullptr;
};

}  // namespace Lumo
