/*
 * Turns pointer events on an image into a pressed state, a delayed click and a repeated long
 * press. m_isDown carries the press: pointer down sets it along with the larger scale, Release
 * undoes both, and LongPressLoop fires while it is set. The schedule entry for that loop should
 * exist only while the button is enabled and m_isLongPress is true, so SetIsLongPress, OnEnable
 * and OnDisable must be kept in step.
 */
#include "ui/NBButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/events/EventData.h"
#include "engine/widgets/Image.h"
#include "framework/NBSchedule.h"
#include "ui/NBUIMaterial.h"

namespace Nimbo {

void NBButtonScale::Awake() {
    if (!m_image) {
        if (auto* image = GetGameObject().GetComponent<engine::Image>()) {
            image->SetMaterial(NBUIMaterial::Create());
            m_image = image;
        }
    }
    // A button made not interactable by its content is grey from the start.
    if (engine::Image* image = m_image.Get()) NBUIMaterial::SetGray(*image->GetMaterial(), !m_Interactable);
}

void NBButtonScale::SetInteractable(bool interactable) {
    if (interactable == m_Interactable) return;
    m_Interactable = interactable;
    // If the image has not been found yet, only the flag changes here and Awake applies the
    // matching look.
    if (engine::Image* image = m_image.Get()) NBUIMaterial::SetGray(*image->GetMaterial(), !interactable);
}

void NBButtonScale::SetIsLongPress(bool longPress) {
    if (longPress == m_isLongPress) return;
    m_isLongPress = longPress;
    // While the button is inactive only the flag is stored: OnDisable has already removed the
    // entry, and OnEnable adds it again if the flag is set.
    if (!IsActiveAndEnabled()) return;
    const NBLoopHandler loop = NBLoopHandler::Bind<&NBButtonScale::LongPressLoop>(this);
    if (longPress) {
        NBSchedule::SP().AddScheduleEntry(loop, this, NBSchedule::kEntryPriority, false);
    } else {
        NBSchedule::SP().RemoveSchedule(loop, this);
    }
}

void NBButtonScale::OnEnable() {
    m_isDown = false;
    if (m_isLongPress) {
        NBSchedule::SP().AddScheduleEntry(NBLoopHandler::Bind<&NBButtonScale::LongPressLoop>(this), this,
                                          NBSchedule::kEntryPriority, false);
    }
}

void NBButtonScale::OnDisable() {
    // A button disabled while held may get no pointer-up to end the press, so its scale is
    // restored here.
    if (m_isDown) Release();
    m_isDown = false;
    // The check keeps SP() from being used once the schedule is gone, as can happen during
    // teardown.
    if (NBSchedule::HasInstance()) NBSchedule::SP().RemoveAllSchedule(this);
}

void NBButtonScale::OnDestroy() {
    if (NBSchedule::HasInstance()) NBSchedule::SP().RemoveAllSchedule(this);
}

void NBButtonScale::Release() {
    // The scale returns to 1 and not to a remembered value, so the button's resting scale has to
    // be 1.
    GetTransform().SetLocalScale({1, 1, 1});
    m_isDown = false;
}

void NBButtonScale::OnPointerDown(engine::PointerEventData& eventData) {
    if (eventData.button != engine::InputButton::Left || !m_Interactable) return;
    // With the default `scale` of 1.1, a button 200 wide is drawn 220 wide while pressed.
    GetTransform().SetLocalScale({scale, scale, 1});
    m_isDown = true;
}

void NBButtonScale::OnPointerUp(engine::PointerEventData& eventData) {
    // A release always ends the press, so that a button made not interactable while held
    // does not stay large and pressed.
    if (eventData.button != engine::InputButton::Left || (!m_Interactable && !m_isDown)) return;
    Release();
}

void NBButtonScale::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.button != engine::InputButton::Left || !m_Interactable) return;
    StartRoutine(ClickNextFrame(), "onClick");
}

// Interactability is checked when the click arrives, not here, so switching it off during the
// frame in between does not cancel the click.
engine::Routine NBButtonScale::ClickNextFrame() {
    co_yield engine::NextFrame();
    onClick.Invoke();
}

void NBButtonScale::LongPressLoop(float) {
    // There is no minimum hold time: the event fires from the first run after the press. Making
    // the button not interactable while held stops it at once, although m_isDown stays set until
    // the release.
    if (m_isDown && m_Interactable) onLongPress.Invoke();
}

}  // namespace Nimbo
