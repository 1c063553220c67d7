#pragma once
#include <vector>

#include "minigames/IGamePlay.h"

namespace Qiro {

class MTAnswervo;

// The state shared by the puzzles whose state is one value per cell (dials, pieces): the
// current values, sized by the record's starting values, and the record's arrays.
//
// A saved state of another length than the cells (older content, say) is copied over the
// positions both have: cells beyond a shorter state keep their starting value, values
// beyond the cells are dropped.
class GamePlayArrayBase : public IGamePlay {
public:
    explicit GamePlayArrayBase(const MTAnswervo& record);

    std::vector<int> mTempArray;
    std::vector<int> mInitArray;
    std::vector<int> mAnswerArray;
    bool mIsCheckATime = false;

    void ClearFunc() override;
    void AssignmentFunc(const std::vector<int>& state) override;

protected:
    bool HasCell(int index) const { return index >= 0 && static_cast<std::size_t>(index) < mTempArray.size(); }
};

}  // namespace Qiro
