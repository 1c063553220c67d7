#pragma once
// GamePlayAddtion_ShowHide: a cell display that shows its own object while the cell's
// value is 1 and hides it otherwise (a lamp that is lit, a switch that is down). No
// fields; point a cell's "gamePlayAddtion" at it. Put it on an object other than the
// cell's, or a hidden cell can no longer be clicked.
#include "minigames/IGamePlayAddtion.h"

namespace Qiro {

class GamePlayAddtion_ShowHide : public IGamePlayAddtion {
public:
    void ChangeFunc(const Nimbo::NBEventArgs& args) override;
    void Init(const Nimbo::NBEventArgs& args) override;
    void UpdateSelf(float value) override;
};

}  // namespace Qiro
