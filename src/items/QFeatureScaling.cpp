/*
 * Plays a close-up zoom through a QFeatureScalingAnim that is built on the first entry and reused
 * on later ones. Its end calls ZoomOver, which sends Event. When the needed children are absent
 * m_Anim stays null, and OnEnter sends Event itself so that the machine is not left waiting for a
 * zoom.
 */
#include "items/QFeatureScaling.h"

#include "actions/ActionSupport.h"
#include "audio/LMAudioCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/LMConfig.h"
#include "framework/Utils.h"

namespace Qiro {

void QFeatureScaling::Init() {
    // Set before the checks, so a failed setup is neither retried nor reported again on later
    // entries.
    isInit = true;
    engine::Transform& own = GetOwner().GetTransform();
    engine::Transform* backdrop = own.GetChild(0);
    engine::Transform* picture = own.GetChild(1);
    auto* mask = backdrop ? backdrop->GetGameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!mask || !picture) {
        Lumo::WarnAction(*this, "needs a backdrop sprite as child 0 and the picture as child 1 of its object; nothing zooms");
        return;
    }
    std::function<void()> over = [this] { ZoomOver(); };
    // The direction is fixed here: only the callback slot of the direction in force at the first
    // entry is filled. Changing isPlayForward afterwards would play a zoom whose end sends
    // nothing.
    m_Anim = isPlayForward ? std::make_unique<QFeatureScalingAnim>(*mask, *picture, std::move(over), nullptr)
                           : std::make_unique<QFeatureScalingAnim>(*mask, *picture, nullptr, std::move(over));
}

void QFeatureScaling::OnEnter() {
    if (!isInit) Init();
    if (!m_Anim) {
        SendEvent(Event);
        return;
    }
    if (isPlayForward) {
        m_Anim->PlayForward();
        Utils::AddMissComponment<Lumo::LMAudioCtrl>(GetOwner()).PlaySFX(Lumo::LMConfig::TXAudio());
    } else {
        m_Anim->PlayBackwards();
    }
}

void QFeatureScaling::ZoomOver() {
    // Leaving the state does not stop the zoom, so it can end later; Event must not be sent then.
    if (IsEntered()) SendEvent(Event);
}

}  // namespace Qiro
