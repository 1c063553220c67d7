/*
 * Counts the listed objects under a drag icon and plays an animation only when the count leaves
 * zero or returns to it. Both handlers use the same IsListed filter, so an ignored object changes
 * the count neither way.
 */
#include "items/LMItemDragTriggerAnimate.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace Lumo {

bool LMItemDragTriggerAnimate::IsListed(const engine::Collider2D& other) const {
    const Qiro::BagItemVo* item = GetItem();
    if (!item || !item->Triggers) return false;
    const std::string& name = other.GetGameObject().GetName();
    return std::find(item->Triggers->begin(), item->Triggers->end(), name) != item->Triggers->end();
}

void LMItemDragTriggerAnimate::Play(const std::string& state) {
    // Looked up on first use, and again on later calls while none has been found.
    if (!m_Animator) m_Animator = GetGameObject().GetComponent<engine::Animator>();
    if (engine::Animator* animator = m_Animator.Get(); animator && !state.empty()) animator->Play(state);
}

void LMItemDragTriggerAnimate::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsListed(other)) return;
    // With two listed objects overlapping, the count goes 0, 1, 2, 1, 0: only the first step plays
    // the enter state and only the last the exit state.
    if (m_Count++ == 0) Play(EnterAnimateName);
}

void LMItemDragTriggerAnimate::OnTriggerExit2D(engine::Collider2D& other) {
    // An exit without a counted entry, such as an overlap begun before SetItem, is dropped so that
    // the count cannot go negative.
    if (!IsListed(other) || m_Count == 0) return;
    if (--m_Count == 0) Play(ExitAnimateName);
}

}  // namespace Lumo
