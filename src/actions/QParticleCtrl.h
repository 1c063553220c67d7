#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"

namespace Qiro {

// Plays (`IsPlay`) or stops the particle system of the machine's own object, which it
// looks up the first time and keeps (again only once the kept one has been destroyed).
// Stopping ends the emission; living particles fly on.
// Finishes at once. An object without a particle system is a warning.
class QParticleCtrl final : public engine::FsmStateAction {
public:
    engine::FsmBool IsPlay = false;

    void OnEnter() override;

private:
    engine::Ref<engine::ParticleSystem> m_ParticleSystem;
};

}  // namespace Qiro
