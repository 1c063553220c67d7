#pragma once
#include <string_view>

namespace Qiro {

// A lock button that can be set back to show a piece of the code.
class IPasswordBtn {
public:
    virtual ~IPasswordBtn() = default;
    virtual void ResetInput(std::string_view value) = 0;
};

}  // namespace Qiro
