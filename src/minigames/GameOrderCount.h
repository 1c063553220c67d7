#pragma once
#include <vector>

#include "minigames/IGamePlay.h"

namespace Qiro {

class MTAnswervo;

// A sequence: the values of cell inputs are collected in order and compared with the
// answer, after every input (mIsCheckATime: the first wrong value fails) or once the
// sequence is as long as the answer. A failure empties the list; a success keeps it.
//
// NOTE: the list never grows past the answer. An input to a solved sequence is ignored
// (nothing is reported, the state stays the answer); a restored list as long as the
// answer or longer that is not the answer starts over before the input counts.
class GameOrderCount final : public IGamePlay {
public:
    explicit GameOrderCount(const MTAnswervo& record);

    std::vector<int> mAnswerArray;
    std::vector<int> mTempArray;
    bool mIsCheckATime = false;

    void ClearFunc() override { mTempArray.clear(); }
    void AssignmentFunc(const std::vector<int>& state) override { mTempArray = state; }
    const std::vector<int>& UpdateItem(const Nimbo::NBEventArgs& args) override;

    // The list begins with the whole answer.
    bool IsSolved() const;

private:
    void Fail();
};

}  // namespace Qiro
