#pragma once

namespace Qiro {

// What a rewarded video pays for; the second value of "E_UpdateADCallBack".
enum class TipType {
    AD2Answer = 0,
    AD2SkipGame = 1,
};

}  // namespace Qiro
