/*
 * Starts or stops a particle system on state entry, and finishes even when none is found.
 */
#include "actions/QParticleCtrl.h"

#include "actions/ActionSupport.h"
#include "engine/core/GameObject.h"

namespace Qiro {

void QParticleCtrl::OnEnter() {
    // A failed lookup leaves the reference empty, so the next entry searches again.
    if (!m_ParticleSystem) m_ParticleSystem = engine::Ref<engine::ParticleSystem>(GetOwner().GetComponent<engine::ParticleSystem>());
    if (engine::ParticleSystem* particles = m_ParticleSystem.Get()) {
        if (IsPlay.GetValue()) {
            particles->Play();
        } else {
            particles->Stop();
        }
    } else {
        Lumo::WarnAction(*this, "the object has no ParticleSystem");
    }
    Finish();
}

}  // namespace Qiro
