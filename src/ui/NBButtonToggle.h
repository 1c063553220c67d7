#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ContentEvent.h"
#include "engine/events/EventHandlers.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace Nimbo {

void RegisterUITypes();

// The toggle's events: the new isDisable.
using SButtonToggleEvent = engine::ContentEvent<bool>;

// A two-state button on a UI image: a click flips isDisable, shows m_disableSp over the
// image's own sprite while isDisable is set (the image's override sprite), and fires
// onValueChange, then onClick, with the new value. Only the primary button counts, and
// only while it is interactable.
// It does not scale or grey itself.
class NBButtonToggle : public engine::Component, public engine::IPointerClickHandler {
public:
    SButtonToggleEvent onClick;
    SButtonToggleEvent onValueChange;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool isDisable() const { return m_isDisable; }
    // A new value refreshes the image and fires onValueChange (not onClick); the same
    // value does nothing.
    void SetIsDisable(bool disable);

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    friend void RegisterUITypes();
    engine::Image* GetImage();
    void ShowSprite();
    void Refresh();

    bool m_interactable = true;
    engine::Ref<engine::Sprite> m_disableSp;
    engine::Ref<engine::Image> m_image;
    bool m_isDisable = false;
};

}  // namespace Nimbo
