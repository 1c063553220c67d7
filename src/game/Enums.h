#pragma once

namespace Qiro {

// The game's holder class of enumerations. It is empty: each enumeration of the game is
// declared beside the class that uses it, where a reader looks for it first.
class Enums {};

}  // namespace Qiro
