#pragma once
// GamePlayAddtion_Trans: a cell display that turns or moves its own object by the cell's
// value times "value".
//
// Content:
//   "GamePlaySelfType"  "Rotate": the angle about z becomes -(value x cell value) degrees
//                       (x and y angles kept); "MoveY": the local y becomes value x cell
//                       value; "MoveX": the same along the local x
//   "value"             the factor (degrees or local units per step of the cell)
#include "minigames/GamePlayTypes.h"
#include "minigames/IGamePlayAddtion.h"

namespace Qiro {

class GamePlayAddtion_Trans : public IGamePlayAddtion {
public:
    QGamePlaySelfType GamePlaySelfType = QGamePlaySelfType::Rotate;
    float value = 0;

    void ChangeFunc(const Nimbo::NBEventArgs& args) override;
    void Init(const Nimbo::NBEventArgs& args) override;
    void UpdateSelf(float v) override;
};

}  // namespace Qiro
