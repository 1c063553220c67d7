#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/ContentEvent.h"
#include "engine/events/EventHandlers.h"

namespace engine {
class Image;
}

namespace Nimbo {

void RegisterUITypes();

// A button on a UI image that grows to `scale` while pressed and reports its click one
// frame later (onClick); with isLongPress it fires onLongPress in every frame it is held,
// from the schedule. A button that is not interactable reacts to nothing and is drawn grey
// (its image gets its own NBUIMaterial). Only the primary button (left mouse button or a
// touch) counts.
// It does not tint or swap sprites; the engine's Button does that.
class NBButtonScale : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    float scale = 1.1f;
    engine::ContentEvent<> onClick;
    engine::ContentEvent<> onLongPress;

    bool interactable() const { return m_Interactable; }
    // A new value switches the grey look of the image; the same value changes nothing.
    void SetInteractable(bool interactable);
    bool isLongPress() const { return m_isLongPress; }
    void SetIsLongPress(bool longPress);
    bool IsDown() const { return m_isDown; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    friend void RegisterUITypes();
    void LongPressLoop(float dlt);
    void Release();
    engine::Routine ClickNextFrame();

    engine::Ref<engine::Image> m_image;
    bool m_isLongPress = false;
    bool m_Interactable = true;
    bool m_isDown = false;
};

}  // namespace Nimbo
