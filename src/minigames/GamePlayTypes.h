#pragma once
#include <cstdint>

namespace Qiro {

// The rule object a puzzle controller creates (stored as a 32-bit integer).
enum class PlayType : std::int32_t {
    GameAnge = 0,        // dials
    GameMms = 1,         // no rule object
    GamePinTu = 2,       // pieces swapped
    GameOrderCount = 3,  // a sequence
};

// What GamePlayAddtion_Trans drives with a cell's value.
enum class QGamePlaySelfType : std::int32_t {
    Rotate = 0,
    MoveY = 1,
    MoveX = 2,
};

}  // namespace Qiro
