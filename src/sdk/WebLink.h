#pragma once
#include <string_view>

namespace NBChannel {

// Opens a channel's web link with the platform's opener (printed, not opened, headless).
// Only http and https addresses with a host and without spaces or control characters are
// opened; they go to the opener as one argument, never through a shell.
class WebLink {
public:
    static bool IsWebAddress(std::string_view url);
    // False (with a diagnostic) when the address is refused or the opener fails.
    static bool Open(std::string_view url);
};

}  // namespace NBChannel
