#pragma once
#include "engine/fsm/FsmStateAction.h"

namespace Lumo {

// Turns a number into a letter on entering its state, then finishes: outPutString becomes
// the character of code inputNum + 65 (0 gives A, 25 Z, 32 a, 57 z; codes 128 to 255 give
// "?"); outside 0 ... 255 it is left as it was.
class LMnumToZM final : public engine::FsmStateAction {
public:
    engine::FsmInt inputNum;
    engine::FsmString outPutString;

    void OnEnter() override;
};

}  // namespace Lumo
