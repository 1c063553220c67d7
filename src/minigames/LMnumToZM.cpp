/*
 * Offsets a number by 65 and stores the matching character as a string.
 */
#include "minigames/LMnumToZM.h"

namespace Lumo {

void LMnumToZM::OnEnter() {
    // The sum is made in long long so that a large inputNum cannot overflow.
    const long long code = static_cast<long long>(inputNum.GetValue()) + 65;
    if (code >= 0 && code <= 255) outPutString.SetValue(code < 128 ? std::string(1, static_cast<char>(code)) : std::string("?"));
    Finish();
}

}  // namespace Lumo
