#pragma once
#include "input/INBRaycastFilter.h"

namespace Nimbo {

// A raycast filter that the game's mask objects switch on and off: with the mask off an
// object still takes raycast hits (so it still covers what lies behind it) but reacts
// to nothing.
class IGameMask : public INBRaycastFilter {
public:
    virtual void SetGameMask(bool raycastValue) = 0;
    virtual bool GetGameMask() = 0;
};

}  // namespace Nimbo
