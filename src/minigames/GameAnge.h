#pragma once
#include "minigames/GamePlayArrayBase.h"

namespace Qiro {

// Dials: every cell holds one of mItemTypeCount symbols (0 ... count - 1). A cell input
// with the value -1 steps the cell up or down, wrapping; any other value is stored as it
// is. Solved when every cell holds its answer; a wrong combination is no failure.
class GameAnge final : public GamePlayArrayBase {
public:
    explicit GameAnge(const MTAnswervo& record);

    int mItemTypeCount = 0;

    void JudgeFunc() override;
    const std::vector<int>& UpdateItem(const Nimbo::NBEventArgs& args) override;
    // The cell's current value; -1 outside the cells.
    int GetValueByIndex(int index) const override;

    // The value after one step from `value` on a dial of `count` symbols.
    static int Step(int value, bool isUp, int count);
};

}  // namespace Qiro
