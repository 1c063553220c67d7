/*
 * Keeps a two-state flag and the image's override sprite in step: clicks and SetIsDisable both
 * change the flag and go through Refresh, which updates the sprite before listeners run. Awake
 * sets only the sprite, so starting up fires no event.
 */
#include "ui/NBButtonToggle.h"

#include "engine/core/GameObject.h"
#include "engine/events/EventData.h"
#include "engine/widgets/Image.h"

namespace Nimbo {

void NBButtonToggle::Awake() {
    // A toggle that content sets disabled shows its disabled sprite from the start.
    ShowSprite();
}

engine::Image* NBButtonToggle::GetImage() {
    // While no image is found, the lookup is repeated on the next call.
    if (!m_image) m_image = GetGameObject().GetComponent<engine::Image>();
    return m_image.Get();
}

void NBButtonToggle::SetIsDisable(bool disable) {
    if (disable == m_isDisable) return;
    m_isDisable = disable;
    Refresh();
}

void NBButtonToggle::ShowSprite() {
    if (engine::Image* image = GetImage()) image->SetOverrideSprite(m_isDisable ? m_disableSp.Get() : nullptr);
}

void NBButtonToggle::Refresh() {
    ShowSprite();
    onValueChange.Invoke(m_isDisable);
}

void NBButtonToggle::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.button != engine::InputButton::Left || !m_interactable) return;
    m_isDisable = !m_isDisable;
    Refresh();
    onClick.Invoke(m_isDisable);
}

}  // namespace Nimbo
