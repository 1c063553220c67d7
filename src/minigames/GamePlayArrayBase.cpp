/*
 * Keeps the state at the length of the starting values by copying over it, not replacing it.
 */
#include "minigames/GamePlayArrayBase.h"

#include <algorithm>

#include "framework/MTAnswervo.h"

namespace Qiro {

GamePlayArrayBase::GamePlayArrayBase(const MTAnswervo& record)
    : mTempArray(record.InitIntArray), mInitArray(record.InitIntArray), mAnswerArray(record.AnswerIntArray),
      mIsCheckATime(record.IsCheckATime) {}

void GamePlayArrayBase::ClearFunc() { std::copy_n(mInitArray.begin(), std::min(mInitArray.size(), mTempArray.size()), mTempArray.begin()); }

void GamePlayArrayBase::AssignmentFunc(const std::vector<int>& state) {
    // The shorter length bounds the copy: state 4 5 over cells 1 2 3 gives 4 5 3.
    std::copy_n(state.begin(), std::min(state.size(), mTempArray.size()), mTempArray.begin());
}

}  // namespace Qiro
