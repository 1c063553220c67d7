/*
 * Collects the values of inputs into a list, tests it against the answer and reports through the
 * win or lose callback before UpdateItem returns. Only argument 2 of an input is read; an input
 * without an int there changes nothing. The list itself is the saved state, so AssignmentFunc can
 * bring back a partly entered sequence.
 */
#include "minigames/GameOrderCount.h"

#include <algorithm>
#include <optional>

#include "framework/MTAnswervo.h"

namespace Qiro {

GameOrderCount::GameOrderCount(const MTAnswervo& record) : mAnswerArray(record.AnswerIntArray), mIsCheckATime(record.IsCheckATime) {}

bool GameOrderCount::IsSolved() const {
    return mTempArray.size() >= mAnswerArray.size() && std::equal(mAnswerArray.begin(), mAnswerArray.end(), mTempArray.begin());
}

void GameOrderCount::Fail() {
    mTempArray.clear();
    LoseFunc();
}

const std::vector<int>& GameOrderCount::UpdateItem(const Nimbo::NBEventArgs& args) {
    const std::optional<int> value = args.TryGet<int>(2);
    if (!value) return mTempArray;
    if (mTempArray.size() >= mAnswerArray.size()) {
        if (IsSolved()) return mTempArray;
        mTempArray.clear();
    }
    mTempArray.push_back(*value);
    const bool complete = mTempArray.size() == mAnswerArray.size();
    // The list was emptied above if it was full, so it fits within the answer and this is a prefix
    // test: for the answer 3 1 2, the list 3 1 matches but is not complete.
    const bool matches = std::equal(mTempArray.begin(), mTempArray.end(), mAnswerArray.begin());
    if (!mIsCheckATime && !complete) return mTempArray;
    if (!matches) {
        Fail();
    } else if (complete) {
        WinFunc();
    }
    return mTempArray;
}

}  // namespace Qiro
