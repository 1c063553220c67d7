/*
 * Controls an animator through its enabled flag and passes its animation events on to callbacks.
 * The control methods fetch the animator with GetAnimator and give up without one. Play, or Start
 * when it plays automatically, records the clip name that the callbacks receive. A control request
 * also sets m_Commanded, which makes a later Start leave the animator as it is.
 */
#include "ui/NBAnimatorCtrl.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Nimbo {
namespace {

// A clip's name: the last part of its resource path.
std::string NameOf(const engine::AnimationClip* clip) {
    if (!clip) return {};
    const std::string& path = clip->GetResourcePath();
    const std::size_t slash = path.rfind('/');
    // "ui/Open" gives "Open"; a path without a slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

engine::Animator* NBAnimatorCtrl::GetAnimator() {
    // The lookup is repeated while the reference is empty, so an animator added later is still
    // found.
    if (!m_animator) m_animator = GetGameObject().GetComponent<engine::Animator>();
    return m_animator.Get();
}

void NBAnimatorCtrl::Start() {
    engine::Animator* animator = GetAnimator();
    // Asked to play (or stop) before it started: that request stands.
    if (!animator || m_Commanded) return;
    animator->SetEnabled(m_IsAutoPlay);
    if (m_IsAutoPlay) m_clipName = NameOf(animator->GetCurrentClip(0));
}

void NBAnimatorCtrl::Play(std::string_view name, int layer, float normalizedTime) {
    engine::Animator* animator = GetAnimator();
    if (!animator) return;
    // Set only once there is an animator, so a request that could not be carried out does not hold
    // back Start.
    m_Commanded = true;
    m_clipName = std::string(name);
    animator->Play(name, layer, normalizedTime);
    animator->SetEnabled(true);
}

void NBAnimatorCtrl::Stop() {
    if (engine::Animator* animator = GetAnimator()) {
        m_Commanded = true;
        animator->SetEnabled(false);
    }
}

void NBAnimatorCtrl::Pasue() { Stop(); }

void NBAnimatorCtrl::Resume() {
    if (engine::Animator* animator = GetAnimator()) {
        m_Commanded = true;
        animator->SetEnabled(true);
    }
}

void NBAnimatorCtrl::Freeze(std::string_view name, float normalizedTime) {
    engine::Animator* animator = GetAnimator();
    if (!animator) return;
    m_Commanded = true;
    animator->Play(name, 0, normalizedTime);
    // The zero-length update applies the requested frame before the animator is disabled; without
    // it the object could keep its previous pose. m_clipName is left alone, so it still names the
    // clip last played.
    animator->Update(0);
    animator->SetEnabled(false);
}

void NBAnimatorCtrl::StopBegain(std::string_view name) { Freeze(name, 0); }

// Normalised time runs from 0 at the start of the clip to 1 at its end.
void NBAnimatorCtrl::StopEnd(std::string_view name) { Freeze(name, 1); }

void NBAnimatorCtrl::onNBAnimateComplete() {
    engine::Animator* animator = GetAnimator();
    if (!animator) return;
    // Only layer 0 is looked at, even when Play was given another layer.
    if (animator->GetCurrentAnimatorStateInfo(0).loop) {
        if (onLoopComplete) onLoopComplete(m_clipName);
        return;
    }
    // Disabled before the callback, so that a Play made inside onComplete enables the animator
    // again and stays in effect.
    animator->SetEnabled(false);
    if (onComplete) onComplete(m_clipName);
}

void NBAnimatorCtrl::onNBEvent(std::string_view eventName) {
    if (onEvent) onEvent(m_clipName, std::string(eventName));
}

}  // namespace Nimbo
