/*
 * Keeps the current stage and derives the camera position, the global variable and the HUD buttons
 * from it. Init must come first, as it supplies the stage total, interval and camera; it places
 * the camera directly, without transformLogic. Later moves go through Transform, where the
 * subclass decides when the camera follows.
 */
#include "game/LMStageTransitionBase.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/fsm/FsmModule.h"
#include "engine/render/Camera.h"
#include "framework/LMConfig.h"
#include "framework/LMEvent.h"
#include "framework/LMHelpUtils.h"
#include "framework/NBDirector.h"
#include "framework/NBEventManager.h"

namespace Lumo {
namespace {

// What the HUD's stage buttons show: -1 with one stage, else 0 on the first stage, 1 on
// a middle one and 2 on the last.
constexpr int kOnlyStage = -1;
constexpr int kFirstStage = 0;
constexpr int kMiddleStage = 1;
constexpr int kLastStage = 2;

}  // namespace

void LMStageTransitionBase::Init(int stage, int totalStage) {
    m_TotalStage = totalStage;
    const Nimbo::NBDirector* director = Nimbo::NBDirector::SP();
    m_Camera = engine::Ref<engine::Camera>(director ? director->MainCamera() : nullptr);
    m_Interval = LMConfig::SP().LMStageTransitionInterval();
    engine::FsmModule* fsm = engine::FsmModule::Find();
    m_PMCurStage = fsm ? fsm->GetGlobals().FindInt(kGlobalCurStage) : nullptr;
    setCurStage(stage);
    init();
    updateCamera();
    updateGUIStageBtn();
}

void LMStageTransitionBase::setCurStage(int stage) {
    if (stage == m_CurStage) return;
    // With 3 stages, a request for 5 gives 3 and one for -2 gives 1.
    m_CurStage = stage <= 0 ? 1 : std::min(stage, m_TotalStage);
    if (m_PMCurStage) m_PMCurStage->SetInt(m_CurStage);
}

int LMStageTransitionBase::Transform(int stage) {
    if (stage != m_CurStage) setCurStage(stage);
    // On false the HUD is left alone; the subclass calls updateGUIStageBtn itself once the camera
    // has moved.
    if (transformLogic()) updateGUIStageBtn();
    return m_CurStage;
}

void LMStageTransitionBase::updateCamera() {
    if (engine::Camera* camera = m_Camera.Get()) {
        engine::Transform& transform = camera->GetTransform();
        const engine::Vector3 position = transform.GetPosition();
        // At an interval of 20, stage 3 lies at x = 40; height and depth stay as they were.
        transform.SetPosition({m_Interval * static_cast<float>(m_CurStage - 1), position.y, position.z});
    }
    Nimbo::NBEventManager::SP().ExecuteEvent(LMEvent::LMUI_GameUI_VisbleStageBtnBox, {true, LMHelpUtils::StageVisbleBox_Switch_Mask});
}

void LMStageTransitionBase::updateGUIStageBtn() {
    int buttons = kMiddleStage;
    // Tested first because stage 1 of 1 would also match the first-stage case below.
    if (m_TotalStage <= 1) {
        buttons = kOnlyStage;
    } else if (m_CurStage <= 1) {
        buttons = kFirstStage;
    } else if (m_CurStage >= m_TotalStage) {
        buttons = kLastStage;
    }
    Nimbo::NBEventManager::SP().ExecuteEvent(LMEvent::LMUI_GameUI_UpdateStageBtn, {buttons});
}

}  // namespace Lumo
