/*
 * Keeps the current value of each dial and changes one dial per input. UpdateItem reads the input,
 * steps or stores the value, and judges at once when mIsCheckATime is set; otherwise JudgeFunc has
 * to be called separately.
 */
#include "minigames/GameAnge.h"

#include "framework/MTAnswervo.h"
#include "framework/QDebug.h"
#include "minigames/GamePlayInput.h"

namespace Qiro {

GameAnge::GameAnge(const MTAnswervo& record) : GamePlayArrayBase(record), mItemTypeCount(record.AnswerTypeCount) {}

// With 10 symbols, 9 steps up to 0 and 0 steps down to 9. A value beyond the range, such as 12,
// goes up to 0 but down to 11.
int GameAnge::Step(int value, bool isUp, int count) {
    if (isUp) {
        const int next = value + 1;
        return next >= count ? 0 : next;
    }
    const int next = value - 1;
    return next < 0 ? count - 1 : next;
}

void GameAnge::JudgeFunc() {
    if (mTempArray.size() != mAnswerArray.size()) {
        QDebug::Log("个数不正确!");
        return;
    }
    if (mTempArray == mAnswerArray) WinFunc();
}

const std::vector<int>& GameAnge::UpdateItem(const Nimbo::NBEventArgs& args) {
    const std::optional<CellInput> input = CellInput::Read(args);
    // An unreadable input or an unknown cell changes nothing and is not judged.
    if (!input || !HasCell(input->index)) return mTempArray;
    int& cell = mTempArray[static_cast<std::size_t>(input->index)];
    cell = input->value == CellInput::kStep ? Step(cell, input->isUp, mItemTypeCount) : input->value;
    if (mIsCheckATime) JudgeFunc();
    return mTempArray;
}

int GameAnge::GetValueByIndex(int index) const { return HasCell(index) ? mTempArray[static_cast<std::size_t>(index)] : -1; }

}  // namespace Qiro
