#pragma once
#include "engine/core/Component.h"
#include "framework/NBEventArgs.h"

namespace Qiro {

// Base of the displays that show a rule-puzzle cell's value (pointed to by the cell's
// "gamePlayAddtion"). Both argument lists are cell inputs: cell index, direction, value.
class IGamePlayAddtion : public engine::Component {
public:
    // The cell's value changed (the value is the rule object's GetValueByIndex).
    virtual void ChangeFunc(const Nimbo::NBEventArgs& args) = 0;
    // The starting look, with the cell's starting value.
    virtual void Init(const Nimbo::NBEventArgs& args) = 0;
    virtual void UpdateSelf(float value) = 0;
};

}  // namespace Qiro
