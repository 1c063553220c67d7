#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ContentEvent.h"
#include "engine/events/EventData.h"
#include "engine/events/EventHandlers.h"
#include "input/IGameMask.h"

namespace Nimbo {

void RegisterInputTypes();

// The small listener through which code subscribes to one object's pointer events:
// click, down, enter, exit and up, each a multicast callback taking the listener's
// object and the event. Subscribers connect with an owner key and disconnect by owner;
// content wires the same callbacks to calls.
// It is a raycast filter (RaycasetValid) and a game-mask member: with the game mask off
// it still takes hits but calls nothing.
// It does not handle drags; those go to the drag layer's components.
class NBEventTriggerListener : public engine::Component,
                               public engine::IPointerClickHandler,
                               public engine::IPointerDownHandler,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler,
                               public engine::IPointerUpHandler,
                               public IGameMask {
public:
    using VoidDelegate1 = engine::ContentEvent<engine::GameObject&, engine::PointerEventData&>;

    // The object's listener, added to the object when it has none.
    static NBEventTriggerListener& Get(engine::GameObject& go);

    VoidDelegate1 OnClick;
    VoidDelegate1 OnDown;
    VoidDelegate1 OnEnter;
    VoidDelegate1 OnExit;
    VoidDelegate1 OnUp;
    // The answer of IsRaycastValid.
    bool RaycasetValid = true;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    bool IsRaycastValid() override { return RaycasetValid; }
    void SetGameMask(bool raycastValue) override { gameMask = raycastValue; }
    bool GetGameMask() override { return gameMask; }

private:
    // Content sets the private mask straight into its field.
    friend void RegisterInputTypes();
    void Raise(VoidDelegate1& callback, engine::PointerEventData& eventData);

    bool gameMask = true;
};

}  // namespace Nimbo
