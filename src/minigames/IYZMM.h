#pragma once
#include <string_view>

namespace Qiro {

// What takes the inputs of a lock's buttons.
class IYZMM {
public:
    virtual ~IYZMM() = default;
    // index: the sender's position (1 ...), 0 for a keypad key or OK, -1 Delete, -2 Clear;
    // checkNow asks for a comparison now (OK).
    virtual void InputPassword(int index, std::string_view inputCode, bool checkNow) = 0;
};

}  // namespace Qiro
