/*
 * Turns pointer and submit events into OnClick calls and keeps the target graphic's tint in step
 * with the button's state. Handlers update m_Pressed and then call RefreshTint, which derives the
 * colour from the flags. Left clicks and submits share Press, which does not look at m_Pressed.
 */
#include "engine/widgets/Button.h"

#include "engine/core/GameObject.h"
#include "engine/events/EventData.h"
#include "engine/widgets/Graphic.h"

namespace engine {

void Button::Awake() {
    // A graphic that was already assigned wins over the one on this object.
    if (!m_TargetGraphic) m_TargetGraphic = GetGameObject().GetComponent<Graphic>();
    RefreshTint();
}

void Button::OnDisable() {
    // Without this reset, a button disabled while held would still look pressed when enabled
    // again.
    m_Pressed = false;
    RefreshTint();
}

Graphic* Button::GetTargetGraphic() const { return m_TargetGraphic.Get(); }

void Button::SetTargetGraphicRef(Ref<Graphic> graphic) { SetTargetGraphic(graphic.Get()); }

void Button::SetTargetGraphic(Graphic* graphic) {
    // RefreshTint reaches only the current graphic, so the old one must lose its pressed or
    // disabled tint here.
    if (Graphic* old = m_TargetGraphic.Get()) old->SetTintColor(Color::White());
    m_TargetGraphic = graphic;
    RefreshTint();
}

void Button::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    if (!interactable) m_Pressed = false;
    RefreshTint();
}

// The disabled look takes precedence over the pressed one.
void Button::RefreshTint() {
    Graphic* graphic = m_TargetGraphic.Get();
    if (!graphic) return;
    if (!m_Interactable) graphic->SetTintColor(m_DisabledColor);
    else if (m_Pressed) graphic->SetTintColor(m_PressedColor);
    else graphic->SetTintColor(Color::White());
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !m_Interactable) return;
    m_OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Press();
}

void Button::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !m_Interactable) return;
    m_Pressed = true;
    RefreshTint();
}

void Button::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    m_Pressed = false;
    RefreshTint();
}

void Button::OnPointerExit(PointerEventData&) {
    if (!m_Pressed) return;
    m_Pressed = false;
    RefreshTint();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace engine
