#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/NBSingleton.h"

namespace Qiro {

class GameMask;

// The registry of the open clickable layers (close-ups, mask layers): the enabled
// GameMasks in the order they were enabled, the last one the topmost. Only the topmost
// layer takes clicks: a layer opened over another switches that one off, closing it
// switches the one below on again. After every change it posts "GameUICloseBtn": (false)
// for none or one layer, (true, the topmost mask) for two or more.
// It outlives scenes; masks leave it when their objects are disabled or destroyed.
class GameUICloseBtnCtrl : public Nimbo::NBSingleton<GameUICloseBtnCtrl> {
public:
    GameUICloseBtnCtrl() = default;

    void AddNewMask(GameMask* mask);
    void RemoveMask(GameMask* mask);
    void UpdateDisplay();

    std::size_t Count() const;
    // The topmost open layer's mask; nullptr when none is open.
    GameMask* Topmost() const;

private:
    void Prune();

    std::vector<engine::Ref<GameMask>> masks;
};

}  // namespace Qiro
