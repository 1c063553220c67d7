#pragma once
#include "engine/core/Component.h"

namespace Qiro {

// The root of a clickable layer (a close-up, a lock over the room): while its object is
// enabled the layer is in the registry of open layers (GameUICloseBtnCtrl), which keeps
// only the topmost one live. Live or not, it passes isRayCast to every maskable click
// receiver (IGameMask) on its object and below, active or not: a receiver that is off
// still stops the pointer but reacts to nothing.
// Show and Close (also messages, for scene content) switch the layer on and off without
// closing it; CloseLayer closes it (its object goes inactive).
class GameMask : public engine::Component {
public:
    bool isRayCast = true;

    void OnEnable() override;
    void OnDisable() override;

    void Show() { SetRayCast(true); }
    void Close() { SetRayCast(false); }
    void SetRayCast(bool live);
    // Applies isRayCast to the receivers below.
    void ToDo();
    void CloseLayer();
};

}  // namespace Qiro
