/*
 * Exchanges the values of two slots per input and, with mIsCheckATime, judges after each swap.
 * Otherwise a win is reported only when JudgeFunc is called from outside.
 */
#include "minigames/GamePinTu.h"

#include <algorithm>
#include <utility>

#include "minigames/GamePlayInput.h"

namespace Qiro {

GamePinTu::GamePinTu(const MTAnswervo& record) : GamePlayArrayBase(record) {}

void GamePinTu::JudgeFunc() {
    // Without this size test the comparison would read past the slots.
    if (mAnswerArray.size() > mTempArray.size()) return;
    if (std::equal(mAnswerArray.begin(), mAnswerArray.end(), mTempArray.begin())) WinFunc();
}

const std::vector<int>& GamePinTu::UpdateItem(const Nimbo::NBEventArgs& args) {
    const std::optional<SwapInput> input = SwapInput::Read(args);
    if (!input || !HasCell(input->first) || !HasCell(input->second)) return mTempArray;
    std::swap(mTempArray[static_cast<std::size_t>(input->first)], mTempArray[static_cast<std::size_t>(input->second)]);
    if (mIsCheckATime) JudgeFunc();
    return mTempArray;
}

}  // namespace Qiro
