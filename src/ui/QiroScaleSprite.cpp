/*
 * Turns pointer events on a scene sprite into scale changes, a click sound and content events.
 * `m_isDown` is the state the handlers share: a press sets it, `Release` clears it, and the
 * scheduled `LongPressLoop` reads it to decide whether to fire. `Awake` must run before a press,
 * because it records the scale that presses start from and return to.
 */
#include "ui/QiroScaleSprite.h"

#include "audio/NBAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventData.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/NBSchedule.h"
#include "ui/NBUIMaterial.h"

namespace Qiro {

using Nimbo::NBLoopHandler;
using Nimbo::NBSchedule;
using Nimbo::NBUIMaterial;

void QiroScaleSprite::Awake() {
    // The scale is recorded only while `mSp` is unset, so a later call cannot take a pressed scale
    // for the resting one.
    if (!mSp) {
        if (auto* sprite = GetGameObject().GetComponent<engine::SpriteRenderer>()) {
            sprite->SetMaterial(NBUIMaterial::Create());
            mSp = sprite;
        }
        mInitScale = GetTransform().GetLocalScale();
    }
    // A sprite made not interactable by its content is grey from the start.
    if (engine::SpriteRenderer* sprite = mSp.Get()) NBUIMaterial::SetGray(*sprite->GetMaterial(), !m_Interactable);
}

void QiroScaleSprite::SetInteractable(bool interactable) {
    if (interactable == m_Interactable) return;
    m_Interactable = interactable;
    // Before `Awake` has found the sprite only the flag is stored; `Awake` then applies the look.
    if (engine::SpriteRenderer* sprite = mSp.Get()) NBUIMaterial::SetGray(*sprite->GetMaterial(), !interactable);
}

void QiroScaleSprite::SetIsLongPress(bool longPress) {
    if (longPress == m_isLongPress) return;
    m_isLongPress = longPress;
    // While inactive only the flag changes; `OnEnable` reads it and adds the loop.
    if (!IsActiveAndEnabled()) return;
    const NBLoopHandler loop = NBLoopHandler::Bind<&QiroScaleSprite::LongPressLoop>(this);
    if (longPress) {
        NBSchedule::SP().AddScheduleEntry(loop, this, NBSchedule::kEntryPriority, false);
    } else {
        NBSchedule::SP().RemoveSchedule(loop, this);
    }
}

void QiroScaleSprite::OnEnable() {
    m_isDown = false;
    if (m_isLongPress) {
        NBSchedule::SP().AddScheduleEntry(NBLoopHandler::Bind<&QiroScaleSprite::LongPressLoop>(this), this,
                                          NBSchedule::kEntryPriority, false);
    }
}

void QiroScaleSprite::OnDisable() {
    // Disabling in mid-press restores the scale without firing `pointUp`.
    if (m_isDown) Release();
    if (NBSchedule::HasInstance()) NBSchedule::SP().RemoveAllSchedule(this);
}

void QiroScaleSprite::OnDestroy() {
    if (NBSchedule::HasInstance()) NBSchedule::SP().RemoveAllSchedule(this);
}

void QiroScaleSprite::Release() {
    GetTransform().SetLocalScale(mInitScale);
    m_isDown = false;
}

void QiroScaleSprite::OnPointerDown(engine::PointerEventData& eventData) {
    if (eventData.button != engine::InputButton::Left || !m_Interactable) return;
    // Starts from the recorded scale, not the current one, so presses never add up: 1 with an
    // offset of -0.05 gives 0.95 each time.
    GetTransform().SetLocalScale(mInitScale + engine::Vector3(offsetScale));
    m_isDown = true;
    pointDwon.Invoke();
}

void QiroScaleSprite::OnPointerUp(engine::PointerEventData& eventData) {
    // As for NBButtonScale, a release always ends a press.
    if (eventData.button != engine::InputButton::Left || (!m_Interactable && !m_isDown)) return;
    // Reset first, so `pointUp` listeners already see the resting scale and `IsDown()` false.
    Release();
    pointUp.Invoke();
}

void QiroScaleSprite::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.button != engine::InputButton::Left || !m_Interactable) return;
    if (const engine::AudioClip* clip = BtnAudio.Get()) {
        if (Nimbo::NBAudioManager* audio = Nimbo::NBAudioManager::SP()) audio->PlaySound(clip, false);
    }
    onClick.Invoke();
}

void QiroScaleSprite::LongPressLoop(float) {
    // Losing interactability during a hold silences the event but leaves the press open until its
    // release.
    if (m_isDown && m_Interactable) onLongPress.Invoke();
}

}  // namespace Qiro
