#pragma once
#include "minigames/GamePlayArrayBase.h"

namespace Qiro {

// Pieces: the state is which piece lies in each slot, changed by swap inputs (the jigsaw
// reports one for every drop of a piece on another). Solved when every slot holds its
// answer's piece; there is no failure. Cell inputs are ignored.
class GamePinTu final : public GamePlayArrayBase {
public:
    explicit GamePinTu(const MTAnswervo& record);

    // Compares the slots the answer covers; an answer longer than the slots is never reached.
    void JudgeFunc() override;
    const std::vector<int>& UpdateItem(const Nimbo::NBEventArgs& args) override;
};

}  // namespace Qiro
