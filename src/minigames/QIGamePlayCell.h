#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"
#include "framework/NBEventArgs.h"
#include "minigames/IGamePlayAddtion.h"

namespace Qiro {

// Base of the components that turn clicks on a rule-puzzle cell into inputs.
class QIGamePlayCell : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<IGamePlayAddtion> gamePlayAddtion;  // its display, may be empty
    int index = 0;                                  // its position in the puzzle's state

    virtual void Init(const Nimbo::NBEventArgs& /*args*/) {}
    virtual void ResetFunc(int index) = 0;
    virtual void UpdateItem(int value) = 0;
    void OnPointerClick(engine::PointerEventData& /*eventData*/) override {}
};

}  // namespace Qiro
