#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ContentEvent.h"
#include "engine/events/EventHandlers.h"

namespace engine {

void RegisterWidgetTypes();

class Graphic;

// A clickable control: clicks with the primary button (and submit while selected) fire
// OnClick while it is interactable. Its target graphic is tinted for the pressed and the
// disabled look. Content wires its clicks to calls ("onClick"). It does not swap sprites
// or animate; components beside it can.
class Button : public Component,
               public IPointerClickHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerExitHandler,
               public ISubmitHandler {
public:
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Ref<Graphic> GetTargetGraphicRef() const { return m_TargetGraphic; }
    void SetTargetGraphicRef(Ref<Graphic> graphic);
    Color GetPressedColor() const { return m_PressedColor; }
    void SetPressedColor(Color color) { m_PressedColor = color; }
    Color GetDisabledColor() const { return m_DisabledColor; }
    void SetDisabledColor(Color color) { m_DisabledColor = color; }
    bool IsPressed() const { return m_Pressed; }

    ContentEvent<>& OnClick() { return m_OnClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void Awake() override;
    void OnDisable() override;

private:
    // Scene references are read straight into their fields.
    friend void RegisterWidgetTypes();
    void Press();
    void RefreshTint();

    ContentEvent<> m_OnClick;
    Ref<Graphic> m_TargetGraphic;
    Color m_PressedColor{0.78f, 0.78f, 0.78f, 1};
    Color m_DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool m_Interactable = true;
    bool m_Pressed = false;
};

}  // namespace engine
